#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace frame::qt {

// Tells when another program destroys the window outright (on X11, XDestroyWindow, as
// `xdotool windowclose` does) instead of asking it to close. Without this the program would go
// on running with no window to end it from. Does nothing on other platforms; on Windows another
// program cannot destroy the window at all (only the thread that made a window can).
// Variants: destroyed_window_watch_x11.cpp, destroyed_window_watch_windows.cpp.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
 public:
  DestroyedWindowWatch(const QWidget& window, std::function<void()> onDestroyed);
  ~DestroyedWindowWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const QWidget& window_;
  std::function<void()> onDestroyed_;
};

}  // namespace frame::qt
