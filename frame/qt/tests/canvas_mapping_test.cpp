#include "frame/qt/canvas_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace frame::qt {
namespace {

struct AxisCase {
  const char* name;
  float u1, u2;  // the Scale's corners on this axis
  int extent;    // pixels
  float u;
  int pixel;
  friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(ScaleAxisTest, MapsToPixel) {
  const AxisCase& c = GetParam();
  const CanvasMapping mapping =
      CanvasMapping::FromScale(ScaleOp{c.u1, c.u1, c.u2, c.u2}, c.extent, c.extent);
  EXPECT_EQ(mapping.x.pixel(c.u), c.pixel);
  EXPECT_EQ(mapping.y.pixel(c.u), c.pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleAxisTest,
    ::testing::Values(
        // The corners are the outer edges of the first and the last pixel: u2 falls just outside.
        AxisCase{"FirstCorner", -5, 30, 245, -5, 0},
        AxisCase{"LastCornerJustOutside", -5, 30, 245, 30, 245},
        AxisCase{"LastPixel", -5, 30, 245, 29.875f, 244},  // 34.875 * 245 / 35 = 244.125
        // 28 * 245 / 35 = 196 and 30 * 245 / 35 = 210.
        AxisCase{"BodyTop", -5, 30, 245, 23, 196}, AxisCase{"Ground", -5, 30, 245, 25, 210},
        // 9 * 245 / 35 = 63 exactly; 9 / 35 * 245 would be 62.99999999999999.
        AxisCase{"MultipliedBeforeDivided", -5, 30, 245, 4, 63},
        // 1.5 * 413 / 16 = 38.71875 and 8 * 413 / 16 = 206.5: the pixel holding the point.
        AxisCase{"Axis", -1, 15, 413, 0.5f, 38}, AxisCase{"Body", -1, 15, 413, 7, 206},
        AxisCase{"HalfGoesDown", 0, 4, 11, 2, 5},  // 2 * 11 / 4 = 5.5
        // Pixels of 5 units: 10 * 4 / 20 = 2 starts pixel 2, 9.875 * 4 / 20 = 1.975 is still 1.
        AxisCase{"OnAPixelEdge", 0, 20, 4, 10, 2},
        AxisCase{"JustBeforeAPixelEdge", 0, 20, 4, 9.875f, 1},
        // y upwards: (y2 < y1) flips the axis; the bottom corner is then the one just outside.
        AxisCase{"UpwardsTop", 10, 0, 11, 10, 0},
        AxisCase{"UpwardsBottomJustOutside", 10, 0, 11, 0, 11},
        AxisCase{"UpwardsLastRow", 10, 0, 11, 0.5f, 10},  // -9.5 * 11 / -10 = 10.45
        // Just before the first corner is pixel -1, not 0: -0.25 * 377 / 220 = -0.43.
        AxisCase{"JustBefore", 0, 220, 377, -0.25f, -1},
        AxisCase{"BottomEdge", 0, 220, 377, 220, 377},
        AxisCase{"BottomRow", 0, 220, 377, 219.5f, 376},  // 219.5 * 377 / 220 = 376.14
        // Off the area: -1 before it, extent after it.
        AxisCase{"FarBefore", 0, 220, 377, -1e30f, -1},
        AxisCase{"FarAfter", 0, 220, 377, 1e30f, 377},
        AxisCase{"JustAfter", 0, 220, 377, 221, 377}),  // 221 * 377 / 220 = 378.7
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasMappingTest, TwipsBeforeAnyScale) {
  const CanvasMapping mapping = CanvasMapping::Twips(100, 50);
  EXPECT_EQ(mapping.x.pixel(0), 0);
  EXPECT_EQ(mapping.x.pixel(14), 0);  // 0.93
  EXPECT_EQ(mapping.x.pixel(15), 1);
  EXPECT_EQ(mapping.x.pixel(23), 1);  // 1.53
  EXPECT_EQ(mapping.x.pixel(30), 2);
  EXPECT_EQ(mapping.y.pixel(7.5f), 0);
  EXPECT_EQ(mapping.y.pixel(-1), -1);   // -0.07
  EXPECT_EQ(mapping.y.pixel(749), 49);  // 49.93
  EXPECT_EQ(mapping.y.pixel(750), 50);  // just past the last row
}

TEST(CanvasMappingTest, DegenerateScaleMapsNowhere) {
  const CanvasMapping mapping = CanvasMapping::FromScale(ScaleOp{3, 3, 3, 3}, 10, 10);
  EXPECT_EQ(mapping.x.pixel(3), -1);  // 0 * 10 / 0
  EXPECT_EQ(mapping.x.pixel(4), 10);  // 1 * 10 / 0
}

TEST(CanvasMappingTest, AfterOperationsFollowsTheLastScale) {
  Canvas canvas;
  EXPECT_EQ(CanvasMapping::AfterOperations(canvas, 11, 11).x.pixel(150), 10);  // 150 / 15
  canvas.Scale(0, 0, 10, 10);
  canvas.Scale(0, 0, 20, 20);
  canvas.Cls();
  EXPECT_EQ(CanvasMapping::AfterOperations(canvas, 11, 11).x.pixel(10), 5);  // 10 * 11 / 20 = 5.5
}

}  // namespace
}  // namespace frame::qt
