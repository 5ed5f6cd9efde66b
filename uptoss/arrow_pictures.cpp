#include "uptoss/arrow_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace uptoss {
namespace {

constexpr int kWidth = 19;
constexpr double kCentre = kWidth / 2.0;  // the middle of column 10
constexpr double kShaftHalfWidth = 1.5;   // columns 9 to 11
constexpr double kHeadHalfWidth = 4.5;    // 9 pixels at the base
constexpr double kTipTop = 9;             // the tip starts below nine white rows
constexpr double kHeadLength = 10;        // the head's rows, tip row and base row included
constexpr int kSamples = 16;              // per pixel and axis, for the edge coverage

struct Rgb {
  int red, green, blue;
};

// Whether the point (x, y), in pixel units from the top-left corner, lies inside an arrow that
// points up and reaches down to the bottom edge.
bool InsideUpArrow(double x, double y) {
  const double offset = std::abs(x - kCentre);
  const double baseY = kTipTop + kHeadLength;
  if (y >= baseY)
    return offset <= kShaftHalfWidth;
  if (y < kTipTop)
    return false;
  return offset <= kHeadHalfWidth * (y - kTipTop) / kHeadLength;
}

// The share of the pixel (column, row) that the arrow covers, 0 to 1.
double Coverage(int column, int row) {
  int inside = 0;
  for (int i = 0; i < kSamples; ++i) {
    for (int j = 0; j < kSamples; ++j) {
      const double x = column + (j + 0.5) / kSamples;
      const double y = row + (i + 0.5) / kSamples;
      if (InsideUpArrow(x, y))
        ++inside;
    }
  }
  return static_cast<double>(inside) / (kSamples * kSamples);
}

constexpr int kFirstShaftRow = static_cast<int>(kTipTop + kHeadLength);

// The coverage of every pixel from the top row down to the first row of the shaft, which both
// arrows share: sampled once per program. The rows above the tip stay 0, as no sample there
// lies inside.
using HeadCoverage = std::array<std::array<double, kWidth>, kFirstShaftRow + 1>;
const HeadCoverage& SharedHeadCoverage() {
  static const HeadCoverage coverage = [] {
    HeadCoverage rows{};
    for (int row = static_cast<int>(kTipTop); row <= kFirstShaftRow; ++row) {
      for (int column = 0; column < kWidth; ++column)
        rows[row][column] = Coverage(column, row);
    }
    return rows;
  }();
  return coverage;
}

// colour * a + white * (1 - a), per channel, as 0xRRGGBB.
std::uint32_t Tint(Rgb colour, double a) {
  const auto channel = [a](int value) {
    return static_cast<std::uint32_t>(std::lround(value * a + 255 * (1 - a)));
  };
  return channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

// An arrow pointing up, `height` rows high; flipped upside down when it is to point down.
// Every row below the head is the same row of the shaft: it is sampled once and copied, which
// takes the drawing of both arrows at start-up from about 1.5 ms to a tenth of that.
frame::Picture Arrow(int height, Rgb colour, bool pointingDown) {
  const HeadCoverage& coverage = SharedHeadCoverage();
  frame::Picture picture{kWidth, height, std::vector<std::uint32_t>(kWidth * height)};
  std::vector<std::uint32_t> shaft;
  for (int row = 0; row < height; ++row) {
    const int target = pointingDown ? height - 1 - row : row;
    const auto first = picture.pixels.begin() + target * kWidth;
    if (row > kFirstShaftRow) {
      std::copy(shaft.begin(), shaft.end(), first);
      continue;
    }
    for (int column = 0; column < kWidth; ++column)
      first[column] = Tint(colour, coverage[row][column]);
    if (row == kFirstShaftRow)
      shaft.assign(first, first + kWidth);
  }
  return picture;
}

}  // namespace

frame::Picture UpArrowPicture() {
  return Arrow(79, {33, 89, 104}, false);
}

// The same shape as the upward arrow, turned upside down: its nine white rows come last.
frame::Picture DownArrowPicture() {
  return Arrow(95, {228, 108, 10}, true);
}

}  // namespace uptoss
