#include "page_placement.h"

#include <string>

#include "frame/core/window_fit.h"

namespace frame::web {

Viewport CurrentViewport() {
  const Handle root = Get(Document(), "documentElement");
  return {Number(root, "clientWidth"), Number(root, "clientHeight")};
}

double FitScale(double formWidth, double formHeight, const Viewport& viewport) {
  // The page's own inputs to the core's fit: the form in CSS pixels, the viewport as the whole
  // work area, no decoration around the form.
  return PageFittingScale({formWidth, formHeight}, {viewport.width, viewport.height});
}

void ApplyScale(const Handle& form, double scale) {
  SetStyle(form, "transform", scale == 1 ? "none" : "scale(" + Decimal(scale, 6) + ")");
}

double ScreenRatio() {
  const Handle window = Window();
  double ratio = Number(window, "devicePixelRatio");
  const Handle visual = Get(window, "visualViewport");
  if (visual)
    ratio *= Number(visual, "scale");
  return ratio;
}

double DeviceRatio(double formScale) {
  return ScreenRatio() * formScale;
}

}  // namespace frame::web
