/*
 * Works out how far a form must shrink and where its window goes. Sizes become pixels first, each
 * axis then gives its own factor and the smaller one wins, so the proportions stay. Nothing is
 * ever enlarged.
 */
#include "frame/core/window_fit.h"

#include <algorithm>
#include <cmath>

#include "frame/core/form_description.h"
#include "frame/core/lesson_frame.h"

namespace frame {

namespace {

constexpr double kSmallestScale = 1e-3;

// The factor by which length must shrink so that it and what surrounds it fit into room.
double AxisScale(double length, double around, double room) {
  // An empty length needs no shrinking, and returning here also keeps it out of the division.
  if (length <= 0 || length + around <= room)
    return 1;
  // Only length shrinks, not what surrounds it: 1000 with 20 around it in 520 gives 500 / 1000 =
  // 0.5.
  return (room - around) / length;
}

}  // namespace

PixelSize ClientPixels(double widthTwips, double heightTwips, double scale) {
  return {widthTwips * scale / kTwipsPerPixel, heightTwips * scale / kTwipsPerPixel};
}

double FittingScale(PixelSize client, PixelSize decoration, WorkArea area) {
  const double scale = std::min(AxisScale(client.width, decoration.width, area.width),
                                AxisScale(client.height, decoration.height, area.height));
  // With less room than the decoration takes, the factor is negative; the lower bound keeps the
  // scale positive.
  return std::clamp(scale, kSmallestScale, 1.0);
}

double PageFittingScale(PixelSize form, PixelSize viewport) {
  if (form.width <= 0 || form.height <= 0 || viewport.width <= 0 || viewport.height <= 0)
    return 1;
  const double fit = FittingScale(form, {0, 0}, {0, 0, viewport.width, viewport.height});
  // Cut down to six decimals, never up, so that the scaled form does not outgrow the viewport: 2/3
  // gives 0.666666.
  return std::floor(fit * 1e6) / 1e6;
}

PixelPlace PlaceInWorkArea(PixelSize outer, WorkArea area) {
  // The rule itself works in twips, from the area's own corner.
  const auto twips = [](double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); };
  const ScreenPlace place = ComputeScreenPlace(twips(area.width), twips(outer.width),
                                               twips(area.height), twips(outer.height));
  // A negative offset becomes 0, so a window larger than the area starts at its left or top edge.
  return {area.left + std::max(0.0, static_cast<double>(place.left) / kTwipsPerPixel),
          area.top + std::max(0.0, static_cast<double>(place.top) / kTwipsPerPixel)};
}

}  // namespace frame
