#include "platform/frame_extents_request.h"

#include <QWidget>
#include <QWindow>

namespace frame::qt {

// Windows knows the frame as soon as the window exists: Qt works it out from the window's styles
// (AdjustWindowRectEx) when it makes the native window.
FrameExtentsRequest::FrameExtentsRequest(QWidget& window) : window_(window) {
  window_.winId();
  sent_ = true;
}

std::optional<QMargins> FrameExtentsRequest::answer() {
  if (!answered_ && window_.windowHandle() != nullptr) {
    answered_ = true;
    const QMargins frame = window_.windowHandle()->frameMargins();
    if (!frame.isNull())
      frame_ = frame;
  }
  return frame_;
}

}  // namespace frame::qt
