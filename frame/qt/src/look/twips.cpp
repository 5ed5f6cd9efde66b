/*
 * Turns layout twips into logical pixels at the window's scale, rounding to the nearest; PixelRect
 * rounds position and size separately, and StrokePixels never returns less than 1.
 */
#include "look/twips.h"

#include <algorithm>
#include <cmath>

namespace frame::qt {

int PixelsFromTwips(double twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

QRect PixelRect(const Place& place, double scale) {
  return {PixelsFromTwips(place.left, scale), PixelsFromTwips(place.top, scale),
          PixelsFromTwips(place.width, scale), PixelsFromTwips(place.height, scale)};
}

int StrokePixels(int pixels, double scale) {
  return std::max(1, static_cast<int>(std::lround(pixels * scale)));
}

}  // namespace frame::qt
