#include "platform/decoration_extents_request.h"

namespace frame::qt {

// Built without libxcb: nothing is asked, and the decoration is estimated.
DecorationExtentsRequest::DecorationExtentsRequest(QWidget& window) : window_(window) {}

std::optional<QMargins> DecorationExtentsRequest::answer() {
  return std::nullopt;
}

}  // namespace frame::qt
