#include "look/twips.h"

#include <cmath>

namespace frame::qt {

int PixelsFromTwips(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect PixelRect(const Place& place) {
  return {PixelsFromTwips(place.left), PixelsFromTwips(place.top), PixelsFromTwips(place.width),
          PixelsFromTwips(place.height)};
}

}  // namespace frame::qt
