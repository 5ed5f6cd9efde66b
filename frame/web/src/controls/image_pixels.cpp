/*
 * Unpacks a picture's pixel words into RGBA bytes and puts them on a canvas.
 */
#include "image_pixels.h"

#include <cstdint>
#include <vector>

namespace frame::web {

void DrawPicture(const Handle& canvas, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0)
    return;
  std::vector<unsigned char> rgba;
  rgba.reserve(picture.pixels.size() * 4);
  for (std::uint32_t pixel : picture.pixels) {
    // Each cast keeps the low byte, so 0x00123456 gives 0x12, 0x34, 0x56; the top byte is ignored.
    rgba.push_back(static_cast<unsigned char>(pixel >> 16));
    rgba.push_back(static_cast<unsigned char>(pixel >> 8));
    rgba.push_back(static_cast<unsigned char>(pixel));
    rgba.push_back(0xFF);
  }
  PutPixels(canvas, rgba.data(), picture.width, picture.height);
}

}  // namespace frame::web
