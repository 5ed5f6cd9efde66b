#include "platform/destroyed_window_watch.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace frame::qt {

namespace {

// The X protocol's DestroyNotify event as XCB delivers it (the layout is fixed by the protocol),
// so that no X11 development headers are needed to build.
struct XcbDestroyNotify {
  std::uint8_t responseType;
  std::uint8_t pad;
  std::uint16_t sequence;
  std::uint32_t event;
  std::uint32_t window;
};
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::uint8_t kSentByClientBit = 0x80;

}  // namespace

DestroyedWindowWatch::DestroyedWindowWatch(const QWidget& window, std::function<void()> onDestroyed)
    : window_(window), onDestroyed_(std::move(onDestroyed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

DestroyedWindowWatch::~DestroyedWindowWatch() {
  if (QCoreApplication::instance())
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !window_.testAttribute(Qt::WA_WState_Created))
    return false;
  const auto* event = static_cast<const XcbDestroyNotify*>(message);
  if ((event->responseType & ~kSentByClientBit) != kDestroyNotify ||
      event->window != static_cast<std::uint32_t>(window_.winId()))
    return false;
  // End outside the event dispatch that is reporting it.
  QTimer::singleShot(0, [callback = onDestroyed_] { callback(); });
  return false;
}

}  // namespace frame::qt
