#include "page_placement.h"

#include <string>

#include "frame/core/window_fit.h"

namespace frame::web {

Viewport CurrentViewport() {
  val root = Document()["documentElement"];
  return {root["clientWidth"].as<double>(), root["clientHeight"].as<double>()};
}

double FitScale(double formWidth, double formHeight, const Viewport& viewport) {
  // The page's own inputs to the core's fit: the form in CSS pixels, the viewport as the whole
  // work area, no decoration around the form.
  return PageFittingScale({formWidth, formHeight}, {viewport.width, viewport.height});
}

void ApplyScale(val form, double scale) {
  SetStyle(form, "transform", scale == 1 ? "none" : "scale(" + Decimal(scale, 6) + ")");
}

double ScreenRatio() {
  val window = val::global("window");
  double ratio = window["devicePixelRatio"].as<double>();
  val visual = window["visualViewport"];
  if (!visual.isUndefined() && !visual.isNull())
    ratio *= visual["scale"].as<double>();
  return ratio;
}

double DeviceRatio(double formScale) {
  return ScreenRatio() * formScale;
}

}  // namespace frame::web
