#include "frame/core/control_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

namespace frame {

// How a failing row shows a box (found by gtest beside the type).
void PrintTo(const PixelBox& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ") " << b.width << " x " << b.height;
}
void PrintTo(const DevicePixel& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

// Every table's rows are named by their inputs; gtest names them by that name.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

struct TwipsCase {
  const char* name;
  double twips;
  double scale;
  int pixels;
  friend void PrintTo(const TwipsCase& c, std::ostream* os) { *os << c.name; }
};

const TwipsCase kTwips[] = {
    // As laid out: 15 twips a pixel, to the nearest, halves away from zero.
    {"240_at_1", 240, 1, 16},
    {"7_at_1", 7, 1, 0},
    {"8_at_1", 8, 1, 1},
    {"7_5_at_1", 7.5, 1, 1},
    {"minus_7_5_at_1", -7.5, 1, -1},
    {"14910_at_1", 14910, 1, 994},
    // At a scale: the twips times the scale, then rounded once.
    {"240_at_0_5", 240, 0.5, 8},
    {"225_at_0_5", 225, 0.5, 8},
    {"minus_225_at_0_5", -225, 0.5, -8},
    {"10230_at_0_5", 10230, 0.5, 341},
    {"100_at_1_5", 100, 1.5, 10},
    {"1_at_2", 1, 2, 0},
    {"14910_at_579_of_682", 14910, 579.0 / 682, 844},
};

class PixelsFromTwipsTest : public testing::TestWithParam<TwipsCase> {};

TEST_P(PixelsFromTwipsTest, RoundsOnceAtTheScale) {
  const TwipsCase& c = GetParam();
  EXPECT_EQ(PixelsFromTwips(c.twips, c.scale), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PixelsFromTwipsTest, testing::ValuesIn(kTwips),
                         RowName<TwipsCase>);

struct PlaceCase {
  const char* name;
  Place place;
  double scale;
  PixelBox box;
  friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

const PlaceCase kPlaces[] = {
    {"uptoss_text4_at_1", {2760, 1680, 1095, 375}, 1, {184, 112, 73, 25}},
    {"uptoss_text4_at_0_5", {2760, 1680, 1095, 375}, 0.5, {92, 56, 37, 13}},
    // Each number rounds on its own: the far edge of 7 + 8 twips is a pixel from the corner.
    {"left_7_width_8_at_1", {7, 7, 8, 8}, 1, {0, 0, 1, 1}},
    {"negative_place_at_1", {-30, -45, 60, 0}, 1, {-2, -3, 4, 0}},
};

class PlacePixelsTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlacePixelsTest, RoundsEachNumber) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlacePixels(c.place, c.scale), c.box);
}

INSTANTIATE_TEST_SUITE_P(Places, PlacePixelsTest, testing::ValuesIn(kPlaces), RowName<PlaceCase>);

struct StrokeCase {
  const char* name;
  int pixels;
  double scale;
  int stroke;
  friend void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }
};

const StrokeCase kStrokes[] = {
    {"1_at_1", 1, 1, 1},
    {"2_at_1_5", 2, 1.5, 3},
    {"3_at_0_5", 3, 0.5, 2},
    {"2_at_0_5", 2, 0.5, 1},
    {"8_at_0_6", 8, 0.6, 5},
    // Never thinner than a pixel, not even a pen of no width.
    {"1_at_0_25", 1, 0.25, 1},
    {"0_at_1", 0, 1, 1},
};

class StrokePixelsTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(StrokePixelsTest, RoundsAndKeepsOnePixel) {
  const StrokeCase& c = GetParam();
  EXPECT_EQ(StrokePixels(c.pixels, c.scale), c.stroke);
}

INSTANTIATE_TEST_SUITE_P(Widths, StrokePixelsTest, testing::ValuesIn(kStrokes),
                         RowName<StrokeCase>);

struct FontCase {
  const char* name;
  double points;
  double scale;
  int pixels;
  friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
};

const FontCase kFonts[] = {
    // The lessons' sizes: 96 pixels to 72 points.
    {"18pt_at_1", 18, 1, 24},
    {"20_25pt_at_1", 20.25, 1, 27},
    {"12pt_at_1", 12, 1, 16},
    {"9_75pt_at_1", 9.75, 1, 13},
    {"8_25pt_at_1", 8.25, 1, 11},
    // At a scale the pixels are scaled before they are rounded.
    {"12pt_at_0_5", 12, 0.5, 8},
    {"18pt_at_579_of_682", 18, 579.0 / 682, 20},
    {"20_25pt_at_0_75", 20.25, 0.75, 20},
    {"18pt_at_2", 18, 2, 48},
    // A font is never of no size.
    {"0_25pt_at_1", 0.25, 1, 1},
    {"12pt_at_0_01", 12, 0.01, 1},
};

class FontPixelsTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontPixelsTest, AreThePointsAt96PerInch) {
  const FontCase& c = GetParam();
  Font font;
  font.points = c.points;
  EXPECT_EQ(FontPixels(font, c.scale), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontPixelsTest, testing::ValuesIn(kFonts), RowName<FontCase>);

struct IndentCase {
  const char* name;
  double scale;
  int indent;
  friend void PrintTo(const IndentCase& c, std::ostream* os) { *os << c.name; }
};

const IndentCase kIndents[] = {
    {"at_1", 1, 8},  {"at_0_5", 0.5, 4},       {"at_0_8", 0.8, 6},
    {"at_2", 2, 16}, {"at_0_0625", 0.0625, 1}, {"at_0_01", 0.01, 1},
};

class CaptionIndentTest : public testing::TestWithParam<IndentCase> {};

TEST_P(CaptionIndentTest, IsEightPixelsAtTheScale) {
  const IndentCase& c = GetParam();
  EXPECT_EQ(CaptionIndent(c.scale), c.indent);
}

INSTANTIATE_TEST_SUITE_P(Scales, CaptionIndentTest, testing::ValuesIn(kIndents),
                         RowName<IndentCase>);

struct HolderCase {
  const char* name;
  Control control;
  bool holds;
  friend void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.name; }
};

const HolderCase kHolders[] = {
    {"frame", FrameControl{}, true},       {"picture_box", PictureBoxControl{}, true},
    {"text_box", TextBoxControl{}, false}, {"command_button", CommandButtonControl{}, false},
    {"label", LabelControl{}, false},      {"shape", ShapeControl{}, false},
    {"line", LineControl{}, false},        {"image", ImageControl{}, false},
};

class HoldsControlsTest : public testing::TestWithParam<HolderCase> {};

TEST_P(HoldsControlsTest, OnlyFramesAndPictureBoxes) {
  const HolderCase& c = GetParam();
  EXPECT_EQ(HoldsControls(c.control), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HoldsControlsTest, testing::ValuesIn(kHolders),
                         RowName<HolderCase>);

struct DrawingAreaCase {
  const char* name;
  Place place;
  bool border;
  double scale;
  PixelBox area;
  friend void PrintTo(const DrawingAreaCase& c, std::ostream* os) { *os << c.name; }
};

const DrawingAreaCase kDrawingAreas[] = {
    // 417 x 249 pixels outside, a border of two on every side.
    {"bordered_6255x3735_at_1", {600, 300, 6255, 3735}, true, 1, {2, 2, 413, 245}},
    {"borderless_6255x3735_at_1", {600, 300, 6255, 3735}, false, 1, {0, 0, 417, 249}},
    // The border stays two pixels at any scale; the outer size is rounded first.
    {"bordered_6255x3735_at_0_5", {600, 300, 6255, 3735}, true, 0.5, {2, 2, 205, 121}},
    {"bordered_6255x3735_at_2", {600, 300, 6255, 3735}, true, 2, {2, 2, 830, 494}},
    // Smaller than its border: nothing inside, never a negative size.
    {"bordered_45x60_at_1", {0, 0, 45, 60}, true, 1, {2, 2, 0, 0}},
};

class DrawingAreaPixelsTest : public testing::TestWithParam<DrawingAreaCase> {};

TEST_P(DrawingAreaPixelsTest, IsInsideTheBorder) {
  const DrawingAreaCase& c = GetParam();
  PictureBoxControl box;
  box.place = c.place;
  box.border = c.border;
  EXPECT_EQ(DrawingAreaPixels(box, c.scale), c.area);
}

INSTANTIATE_TEST_SUITE_P(Boxes, DrawingAreaPixelsTest, testing::ValuesIn(kDrawingAreas),
                         RowName<DrawingAreaCase>);

struct ShapeCase {
  const char* name;
  bool outlined;
  int borderWidth;
  double scale;
  int outline;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

const ShapeCase kShapes[] = {
    {"outlined_1_at_1", true, 1, 1, 1},
    {"outlined_3_at_1", true, 3, 1, 3},
    {"outlined_3_at_0_5", true, 3, 0.5, 2},
    {"outlined_1_at_0_25", true, 1, 0.25, 1},
    // No outline: not outlined, or outlined with no width.
    {"outlined_0_at_1", true, 0, 1, 0},
    {"not_outlined_3_at_1", false, 3, 1, 0},
};

class LayOutShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(LayOutShapeTest, HasItsPlaceAndOutline) {
  const ShapeCase& c = GetParam();
  ShapeControl shape;
  shape.place = {300, 450, 1500, 750};
  shape.outlined = c.outlined;
  shape.borderWidth = c.borderWidth;
  const ShapeLayout layout = LayOutShape(shape, c.scale);
  EXPECT_EQ(layout.box, PlacePixels(shape.place, c.scale));
  EXPECT_EQ(layout.outline, c.outline);
}

INSTANTIATE_TEST_SUITE_P(Outlines, LayOutShapeTest, testing::ValuesIn(kShapes), RowName<ShapeCase>);

struct OutlineCase {
  const char* name;
  int width, height, outline;
  PixelBox top, bottom, left, right;
  friend void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }
};

const OutlineCase kOutlines[] = {
    {"10x6_outline_1", 10, 6, 1, {0, 0, 10, 1}, {0, 5, 10, 1}, {0, 0, 1, 6}, {9, 0, 1, 6}},
    {"10x6_outline_2", 10, 6, 2, {0, 0, 10, 2}, {0, 4, 10, 2}, {0, 0, 2, 6}, {8, 0, 2, 6}},
    // Never thicker than the box: a box one pixel tall is all outline.
    {"10x1_outline_3", 10, 1, 3, {0, 0, 10, 1}, {0, 0, 10, 1}, {0, 0, 1, 1}, {9, 0, 1, 1}},
    {"2x8_outline_3", 2, 8, 3, {0, 0, 2, 2}, {0, 6, 2, 2}, {0, 0, 2, 8}, {0, 0, 2, 8}},
};

class OutlineSidesTest : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineSidesTest, LieInsideTheEdges) {
  const OutlineCase& c = GetParam();
  const std::array<PixelBox, 4> sides = OutlineSides(c.width, c.height, c.outline);
  EXPECT_EQ(sides[0], c.top);
  EXPECT_EQ(sides[1], c.bottom);
  EXPECT_EQ(sides[2], c.left);
  EXPECT_EQ(sides[3], c.right);
}

INSTANTIATE_TEST_SUITE_P(Boxes, OutlineSidesTest, testing::ValuesIn(kOutlines),
                         RowName<OutlineCase>);

struct LineCase {
  const char* name;
  int x1, y1, x2, y2, width;
  double scale;
  DevicePixel from, to;
  int pen, penBefore;
  PixelBox box;
  bool slanted;
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

const LineCase kLines[] = {
    // Across: from the left end up to, not including, the right end, whichever end comes first.
    {"across_0_300_to_240_300_pen_1_at_1",
     0,
     300,
     240,
     300,
     1,
     1,
     {0, 20},
     {16, 20},
     1,
     0,
     {0, 20, 16, 1},
     false},
    {"across_240_300_to_0_300_pen_1_at_1",
     240,
     300,
     0,
     300,
     1,
     1,
     {16, 20},
     {0, 20},
     1,
     0,
     {0, 20, 16, 1},
     false},
    // A wider pen is centred, its odd pixel below.
    {"across_pen_2_at_1", 0, 300, 240, 300, 2, 1, {0, 20}, {16, 20}, 2, 0, {0, 20, 16, 2}, false},
    {"across_pen_3_at_1", 0, 300, 240, 300, 3, 1, {0, 20}, {16, 20}, 3, 1, {0, 19, 16, 3}, false},
    {"across_pen_0_at_1", 0, 300, 240, 300, 0, 1, {0, 20}, {16, 20}, 1, 0, {0, 20, 16, 1}, false},
    // Down, the same with the pen to the left.
    {"down_150_0_to_150_150_pen_1_at_1",
     150,
     0,
     150,
     150,
     1,
     1,
     {10, 0},
     {10, 10},
     1,
     0,
     {10, 0, 1, 10},
     false},
    {"down_150_150_to_150_0_pen_3_at_1",
     150,
     150,
     150,
     0,
     3,
     1,
     {10, 10},
     {10, 0},
     3,
     1,
     {9, 0, 3, 10},
     false},
    // Slanted: the rectangle that holds it and its pen.
    {"slanted_0_0_to_150_300_pen_1_at_1",
     0,
     0,
     150,
     300,
     1,
     1,
     {0, 0},
     {10, 20},
     1,
     0,
     {0, 0, 11, 21},
     true},
    {"slanted_150_150_to_450_600_pen_3_at_1",
     150,
     150,
     450,
     600,
     3,
     1,
     {10, 10},
     {30, 40},
     3,
     1,
     {9, 9, 23, 33},
     true},
    {"slanted_450_0_to_0_600_pen_1_at_1",
     450,
     0,
     0,
     600,
     1,
     1,
     {30, 0},
     {0, 40},
     1,
     0,
     {0, 0, 31, 41},
     true},
    // At a scale: the ends rounded at it, the pen scaled, never below a pixel.
    {"across_pen_1_at_0_5", 0, 300, 240, 300, 1, 0.5, {0, 10}, {8, 10}, 1, 0, {0, 10, 8, 1}, false},
    {"across_pen_3_at_0_5", 0, 300, 240, 300, 3, 0.5, {0, 10}, {8, 10}, 2, 0, {0, 10, 8, 2}, false},
    {"across_pen_1_at_2", 0, 300, 240, 300, 1, 2, {0, 40}, {32, 40}, 2, 0, {0, 40, 32, 2}, false},
    {"across_225_to_465_at_0_5",
     225,
     225,
     465,
     225,
     1,
     0.5,
     {8, 8},
     {16, 8},
     1,
     0,
     {8, 8, 8, 1},
     false},
    // Both ends on one pixel: a line across of no length.
    {"point_150_150_at_1",
     150,
     150,
     150,
     150,
     1,
     1,
     {10, 10},
     {10, 10},
     1,
     0,
     {10, 10, 0, 1},
     false},
};

class LayOutLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LayOutLineTest, CoversItsPixels) {
  const LineCase& c = GetParam();
  LineControl line;
  line.x1 = c.x1;
  line.y1 = c.y1;
  line.x2 = c.x2;
  line.y2 = c.y2;
  line.width = c.width;
  const LineLayout layout = LayOutLine(line, c.scale);
  EXPECT_EQ(layout.from, c.from);
  EXPECT_EQ(layout.to, c.to);
  EXPECT_EQ(layout.pen, c.pen);
  EXPECT_EQ(layout.penBefore, c.penBefore);
  EXPECT_EQ(layout.box, c.box);
  EXPECT_EQ(layout.slanted(), c.slanted);
}

INSTANTIATE_TEST_SUITE_P(Lines, LayOutLineTest, testing::ValuesIn(kLines), RowName<LineCase>);

struct ImageCase {
  const char* name;
  int left, top, pictureWidth, pictureHeight;
  double scale;
  PixelBox box;
  friend void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }
};

const ImageCase kImages[] = {
    // As laid out: the picture's own pixels.
    {"16x16_at_120_240_at_1", 120, 240, 16, 16, 1, {8, 16, 16, 16}},
    {"16x16_at_7_8_at_1", 7, 8, 16, 16, 1, {0, 1, 16, 16}},
    // At a scale: from its rounded edges to its rounded far edges, so the same picture is a
    // pixel wider or narrower by where it starts.
    {"16x16_at_120_240_at_0_5", 120, 240, 16, 16, 0.5, {4, 8, 8, 8}},
    {"3x3_at_0_0_at_0_5", 0, 0, 3, 3, 0.5, {0, 0, 2, 2}},
    {"3x3_at_15_15_at_0_5", 15, 15, 3, 3, 0.5, {1, 1, 1, 1}},
    {"16x8_at_0_0_at_1_5", 0, 0, 16, 8, 1.5, {0, 0, 24, 12}},
    // Never less than a pixel, unless there is no picture.
    {"1x1_at_0_0_at_0_1", 0, 0, 1, 1, 0.1, {0, 0, 1, 1}},
    {"0x0_at_120_240_at_0_5", 120, 240, 0, 0, 0.5, {4, 8, 0, 0}},
};

class ImagePixelsTest : public testing::TestWithParam<ImageCase> {};

TEST_P(ImagePixelsTest, RunsFromEdgeToEdge) {
  const ImageCase& c = GetParam();
  ImageControl image;
  image.left = c.left;
  image.top = c.top;
  image.picture.width = c.pictureWidth;
  image.picture.height = c.pictureHeight;
  image.picture.pixels.assign(static_cast<std::size_t>(c.pictureWidth * c.pictureHeight), 0);
  EXPECT_EQ(ImagePixels(image, c.scale), c.box);
}

INSTANTIATE_TEST_SUITE_P(Images, ImagePixelsTest, testing::ValuesIn(kImages), RowName<ImageCase>);

}  // namespace
}  // namespace frame
