#include "platform/decoration_extents_request.h"

#include <QWidget>
#include <QWindow>

namespace frame::qt {

// Windows knows the decoration as soon as the window exists: Qt works it out from the window's
// styles (AdjustWindowRectEx) when it makes the native window.
DecorationExtentsRequest::DecorationExtentsRequest(QWidget& window) : window_(window) {
  window_.winId();
  sent_ = true;
}

std::optional<QMargins> DecorationExtentsRequest::answer() {
  if (!answered_ && window_.windowHandle() != nullptr) {
    answered_ = true;
    const QMargins sides = window_.windowHandle()->frameMargins();
    if (!sides.isNull())
      extents_ = sides;
  }
  return extents_;
}

}  // namespace frame::qt
