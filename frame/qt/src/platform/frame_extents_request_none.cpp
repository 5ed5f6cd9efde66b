#include "platform/frame_extents_request.h"

namespace frame::qt {

// Built without libxcb: nothing is asked, and the frame is estimated.
FrameExtentsRequest::FrameExtentsRequest(QWidget& window) : window_(window) {}

std::optional<QMargins> FrameExtentsRequest::answer() {
  return std::nullopt;
}

}  // namespace frame::qt
