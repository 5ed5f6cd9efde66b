#include "platform/destroyed_window_watch.h"

namespace frame::qt {

// Nothing to watch on Windows: DestroyWindow works only for the thread that made the window, and
// closing from outside comes as WM_CLOSE, which Qt turns into a close event.
DestroyedWindowWatch::DestroyedWindowWatch(const QWidget& window, std::function<void()> onDestroyed)
    : window_(window), onDestroyed_(std::move(onDestroyed)) {}

DestroyedWindowWatch::~DestroyedWindowWatch() = default;

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) {
  return false;
}

}  // namespace frame::qt
