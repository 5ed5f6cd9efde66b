#include "frame/qt/canvas_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace frame::qt {
namespace {

struct AxisCase {
  const char* name;
  float u1, u2;  // the Scale's corners on this axis
  int extent;    // pixels
  float u;
  int pixel;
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
        // The corners are the centres of the first and the last pixel.
        AxisCase{"FirstCorner", -5, 30, 245, -5, 0}, AxisCase{"LastCorner", -5, 30, 245, 30, 244},
        // 28 * 244 / 35 = 195.2 and 30 * 244 / 35 = 209.14: multiplied before divided.
        AxisCase{"BodyTop", -5, 30, 245, 23, 195}, AxisCase{"Ground", -5, 30, 245, 25, 209},
        // 1.5 * 412 / 16 = 38.625 and 8 * 412 / 16 = 206; halves round up: 10 * 3 / 20 = 1.5.
        AxisCase{"Axis", -1, 15, 413, 0.5f, 39}, AxisCase{"Body", -1, 15, 413, 7, 206},
        AxisCase{"Half", 0, 4, 11, 2, 5}, AxisCase{"HalfUp", 0, 20, 4, 10, 2},
        // y upwards: (y2 < y1) flips the axis.
        AxisCase{"Upwards", 10, 0, 11, 0, 10}, AxisCase{"UpwardsTop", 10, 0, 11, 10, 0},
        // Far off the area: -1 before it, extent after it.
        AxisCase{"FarBefore", 0, 220, 377, -1e30f, -1},
        AxisCase{"FarAfter", 0, 220, 377, 1e30f, 377},
        AxisCase{"JustAfter", 0, 220, 377, 221, 377}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasMappingTest, TwipsBeforeAnyScale) {
  const CanvasMapping mapping = CanvasMapping::Twips(100, 50);
  EXPECT_EQ(mapping.x.pixel(0), 0);
  EXPECT_EQ(mapping.x.pixel(22), 1);  // 1.47
  EXPECT_EQ(mapping.x.pixel(23), 2);  // 1.53
  EXPECT_EQ(mapping.y.pixel(7.5f), 1);
  EXPECT_EQ(mapping.y.pixel(750), 50);  // just past the last row
}

TEST(CanvasMappingTest, DegenerateScaleMapsNowhere) {
  const CanvasMapping mapping = CanvasMapping::FromScale(ScaleOp{3, 3, 3, 3}, 10, 10);
  EXPECT_EQ(mapping.x.pixel(3), -1);  // 0 * 9 / 0
  EXPECT_EQ(mapping.x.pixel(4), 10);  // 1 * 9 / 0
}

TEST(CanvasMappingTest, AfterOperationsFollowsTheLastScale) {
  Canvas canvas;
  EXPECT_EQ(CanvasMapping::AfterOperations(canvas, 11, 11).x.pixel(150), 10);
  canvas.Scale(0, 0, 10, 10);
  canvas.Scale(0, 0, 20, 20);
  canvas.Cls();
  EXPECT_EQ(CanvasMapping::AfterOperations(canvas, 11, 11).x.pixel(10), 5);
}

}  // namespace
}  // namespace frame::qt
