/*
 * Checks how a canvas's recorded operations become primitives in device pixels, and how a slanted
 * line becomes single pixels. Each row of the table draws on a fresh canvas, Rasterise turns that
 * into a list for the row's area, and the list must equal one ClearArea followed by the row's
 * primitives, in drawing order. The Text overloads serve only the failure messages. The line tests
 * call LinePixels directly and hold its answer against the ideal line.
 */
#include "frame/core/canvas_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace frame {
namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;

// std::visit needs an overload for every kind of primitive, so a kind added to DevicePrimitive
// stops this compiling until Describe covers it. Colours print in decimal: kRed shows as #255.
std::string Text(const DevicePrimitive& primitive) {
  struct Describe {
    std::string operator()(const ClearArea&) const { return "clear"; }
    std::string operator()(const FillPixels& f) const {
      return "fill " + std::to_string(f.left) + "," + std::to_string(f.top) + " " +
             std::to_string(f.width) + "x" + std::to_string(f.height) + " #" +
             std::to_string(f.colour.value());
    }
    std::string operator()(const SlantedLine& l) const {
      return "line " + std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
             std::to_string(l.x2) + "," + std::to_string(l.y2) + " #" +
             std::to_string(l.colour.value());
    }
    std::string operator()(const TextAtPixel& t) const {
      return "text " + std::to_string(t.left) + "," + std::to_string(t.top) + " \"" + t.text + "\"";
    }
  };
  return std::visit(Describe{}, primitive);
}

std::string Text(const std::vector<DevicePrimitive>& primitives) {
  std::string text;
  for (const DevicePrimitive& primitive : primitives)
    text += "\n  " + Text(primitive);
  return text;
}

struct RasterCase {
  const char* name;
  DeviceArea area;
  std::function<void(Canvas&)> draw;
  std::vector<DevicePrimitive> expected;  // after the clear that always comes first
};

// Where not said otherwise the area is 100 x 50 device pixels scaled one unit to a pixel.
const DeviceArea kArea{100, 50, 1, 1};
void UnitScale(Canvas& canvas) {
  canvas.Scale(0, 0, 100, 50);
}

const std::vector<RasterCase>& RasterCases() {
  static const std::vector<RasterCase> cases = {
      {"nothing drawn", kArea, [](Canvas&) {}, {}},
      {"a scale alone shows nothing", kArea, UnitScale, {}},
      {"a box of zero height is a one-pixel line",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         // Both corners count: 10 to 40 is 31 pixels across, and 20 to 20 is still one row.
         c.FilledBox(10, 20, 30, 0, kRed);
       },
       {FillPixels{10, 20, 31, 1, kRed}}},
      {"a box with negative dx and dy spans back from its corner",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         c.FilledBox(40, 30, -30, -10, kBlue);
       },
       {FillPixels{10, 20, 31, 11, kBlue}}},
      {"a box reaching far out stops one pixel past each edge",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         // Across, the box is cut to pixels -1 to 100, which makes 102; down, 10 to 15 is 6.
         c.FilledBox(-1e9f, 10, 2e9f, 5, kRed);
       },
       {FillPixels{-1, 10, 102, 6, kRed}}},
      {"a line across is a row of pixels, both ends included",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         // 7.5 and 7 both fall in pixel row 7, so this counts as a line across and becomes a fill,
         // 5 to 60 inclusive.
         c.Line(60, 7.5f, 5, 7, kRed);
       },
       {FillPixels{5, 7, 56, 1, kRed}}},
      {"a far-off line across is cut one pixel past the edges",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         c.Line(-1000, 25, 1000, 25, kBlue);
       },
       {FillPixels{-1, 25, 102, 1, kBlue}}},
      {"a far-off slanted line is cut where it leaves the area, keeping its slope",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         // Both ends lie on x = y, so the cuts do too; the lower end stops at 50, one pixel past
         // the last row, although the area runs on to the right.
         c.Line(-1000, -1000, 1048, 1048, kRed);
       },
       {SlantedLine{-1, -1, 50, 50, kRed}}},
      {"a line wholly off the area shows nothing",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         c.Line(200, 0, 300, 40, kRed);
         c.Line(0, -3, 100, -2, kRed);
       },
       {}},
      {"a point is the pixel holding it",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         c.PSet(99.5f, 49.75f, kBlue);
         c.PSet(0, 0, kRed);
       },
       {FillPixels{99, 49, 1, 1, kBlue}, FillPixels{0, 0, 1, 1, kRed}}},
      {"text starts at the top-left corner of its pixel, unclamped left of and above the area",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         c.PSet(12.5f, 30.75f, kRed);
         c.Print("ab");
         // Pixels are found by rounding down, so -3.5 gives -4 and -0.25 gives -1. The text keeps
         // its -4, while the point is held at -1, just off the area.
         c.PSet(-3.5f, -0.25f, kRed);
         c.Print("cd");
       },
       {FillPixels{12, 30, 1, 1, kRed}, TextAtPixel{12, 30, "ab"}, FillPixels{-1, -1, 1, 1, kRed},
        TextAtPixel{-4, -1, "cd"}}},
      {"text too far off to reach back is left out",
       kArea,
       [](Canvas& c) {
         UnitScale(c);
         c.PSet(1e7f, 0, kRed);
         c.Print("far");
       },
       {FillPixels{100, 0, 1, 1, kRed}}},
      {"before any scale, twips go by the pixels to a logical pixel, across and down",
       DeviceArea{200, 100, 2, 1.5},
       [](Canvas& c) {
         c.PSet(15, 15, kRed);  // 2, 1.5
         c.PSet(29, 29, kRed);  // 3.87, 2.9
         // At 15 twips to a logical pixel, 150 twips are 20 device pixels across and 15 down; with
         // both ends counted, 21 x 16.
         c.FilledBox(0, 0, 150, 150, kBlue);
       },
       {FillPixels{2, 1, 1, 1, kRed}, FillPixels{3, 2, 1, 1, kRed},
        FillPixels{0, 0, 21, 16, kBlue}}},
      {"a scale maps onto the device pixels, whatever the ratio",
       DeviceArea{200, 100, 2, 2},
       [](Canvas& c) {
         c.Scale(0, 0, 10, 10);
         c.PSet(5, 5, kRed);
         c.PSet(10, 10, kRed);  // the outer edge falls just outside
       },
       {FillPixels{100, 50, 1, 1, kRed}, FillPixels{200, 100, 1, 1, kRed}}},
      {"a scale upwards turns boxes over",
       kArea,
       [](Canvas& c) {
         c.Scale(0, 50, 100, 0);
         // Y 50 is the top here, so 0 to 5 becomes rows 50 to 45, six with both ends.
         c.FilledBox(0, 0, 10, 5, kRed);
       },
       {FillPixels{0, 45, 11, 6, kRed}}},
  };
  return cases;
}

TEST(RasteriseTest, OperationsBecomeDevicePrimitives) {
  for (const RasterCase& c : RasterCases()) {
    Canvas canvas;
    c.draw(canvas);
    std::vector<DevicePrimitive> expected{ClearArea{}};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    const std::vector<DevicePrimitive> actual = Rasterise(canvas, c.area);
    EXPECT_EQ(actual, expected) << c.name << "\nexpected:" << Text(expected)
                                << "\nactual:" << Text(actual);
  }
}

TEST(LinePixelsTest, FollowsTheIdealLineOnePixelAStep) {
  const std::vector<SlantedLine> lines = {
      {0, 0, 5, 2, kRed},   {5, 2, 0, 0, kRed},  {0, 0, 2, 7, kRed},  {-1, -1, 50, 50, kRed},
      {3, 9, 10, -4, kRed}, {7, 1, -6, 4, kRed}, {0, 0, 1, -1, kRed},
  };
  for (const SlantedLine& line : lines) {
    const std::string name = Text(line);
    const std::vector<DevicePixel> pixels = LinePixels(line);
    const int dx = line.x2 - line.x1;
    const int dy = line.y2 - line.y1;
    // One pixel for each step along the longer side, plus the first: 0,0 to 5,2 gives 6. A
    // mismatch stops the test, since front and back need a pixel to read.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)) + 1))
        << name;
    EXPECT_EQ(pixels.front(), (DevicePixel{line.x1, line.y1})) << name;
    EXPECT_EQ(pixels.back(), (DevicePixel{line.x2, line.y2})) << name;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const DevicePixel p = pixels[i];
      if (i > 0) {
        const DevicePixel q = pixels[i - 1];
        // The larger of the two moves must be exactly 1: a diagonal step passes, a gap or a
        // repeated pixel does not.
        EXPECT_EQ(std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)), 1) << name << " step " << i;
      }
      // Within half a pixel of the ideal line, measured along the minor axis.
      const bool flat = std::abs(dx) >= std::abs(dy);
      const double along = flat ? p.x - line.x1 : p.y - line.y1;
      // The double in along keeps the fraction: for 0,0 to 5,2 at x = 3 the ideal y is 1.2, and
      // only 1 is within half a pixel. A line whose ends coincide would divide by zero here, so
      // the table has none.
      const double ideal = flat ? line.y1 + along * dy / dx : line.x1 + along * dx / dy;
      EXPECT_LE(std::abs((flat ? p.y : p.x) - ideal), 0.5) << name << " pixel " << i;
    }
  }
}

// The ideal y is 0.33 at x = 1 and 0.67 at x = 2, so the row changes between them.
TEST(LinePixelsTest, ShallowLineStepsWhereTheIdealLineCrossesTheMiddle) {
  EXPECT_EQ(LinePixels({0, 0, 3, 1, kRed}),
            (std::vector<DevicePixel>{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace frame
