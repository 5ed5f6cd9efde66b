#include "page_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace frame::web {

Viewport CurrentViewport() {
  val root = Document()["documentElement"];
  return {root["clientWidth"].as<double>(), root["clientHeight"].as<double>()};
}

double FitScale(double formWidth, double formHeight, const Viewport& viewport) {
  if (formWidth <= 0 || formHeight <= 0 || viewport.width <= 0 || viewport.height <= 0)
    return 1;
  const double fit = std::min({1.0, viewport.width / formWidth, viewport.height / formHeight});
  // Cut to the millionths CSS is given, never rounded up past the viewport.
  return std::floor(fit * 1e6) / 1e6;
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
