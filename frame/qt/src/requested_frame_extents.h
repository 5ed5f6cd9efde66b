#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace frame::qt {

// The frame the window manager will put around a window that is not shown yet, asked for in
// advance (_NET_REQUEST_FRAME_EXTENTS, which openbox, KWin, Xfwm and others answer by setting
// _NET_FRAME_EXTENTS on the unmapped window). Nothing on other platforms, under a window manager
// that does not offer the request, or when no answer comes within a tenth of a second.
std::optional<QMargins> RequestedFrameExtents(QWidget& window);

}  // namespace frame::qt
