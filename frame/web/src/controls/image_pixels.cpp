#include "image_pixels.h"

#include <emscripten/val.h>

#include <cstdint>
#include <vector>

namespace frame::web {

void DrawPicture(val canvas, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0)
    return;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(picture.pixels.size() * 4);
  for (std::uint32_t pixel : picture.pixels) {
    rgba.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgba.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgba.push_back(static_cast<std::uint8_t>(pixel));
    rgba.push_back(0xFF);
  }
  // The view into the program's memory is copied into the page's own array at once.
  val bytes = val::global("Uint8ClampedArray")
                  .new_(emscripten::typed_memory_view(rgba.size(), rgba.data()));
  val data = val::global("ImageData").new_(bytes, picture.width, picture.height);
  canvas.call<val>("getContext", std::string("2d")).call<void>("putImageData", data, 0, 0);
}

}  // namespace frame::web
