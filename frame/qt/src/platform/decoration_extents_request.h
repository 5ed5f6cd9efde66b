#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace frame::qt {

// The decoration the window manager will put around a window that is not shown yet, asked for in
// advance (_NET_REQUEST_FRAME_EXTENTS, which openbox, KWin, Xfwm and others answer by setting
// _NET_FRAME_EXTENTS on the unmapped window). The request goes out when the object is made (it
// creates the native window) and the answer takes the window manager a few milliseconds, so it
// is best made early and read late. On Windows the decoration follows from the window's styles: the
// object makes the native window, and Qt's frame margins for it are the answer. Nothing on Wayland,
// under an X11 window manager that does not offer the request, or in a build without libxcb.
// Variants: decoration_extents_request_x11.cpp, _windows.cpp, _none.cpp (no libxcb).
class DecorationExtentsRequest {
 public:
  explicit DecorationExtentsRequest(QWidget& window);

  // The decoration's extents in logical pixels, waiting for it up to a tenth of a second the first
  // time; nothing when no answer came.
  std::optional<QMargins> answer();

 private:
  QWidget& window_;
  bool sent_ = false;
  bool answered_ = false;
  std::optional<QMargins> extents_;
};

}  // namespace frame::qt
