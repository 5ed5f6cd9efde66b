#pragma once

#include <cstdint>
#include <vector>

namespace frame {

// A bitmap that a program supplies for an image control, one 0xRRGGBB value per pixel, row after
// row from the top-left corner.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace frame
