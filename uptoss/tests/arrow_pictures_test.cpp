#include "uptoss/arrow_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace uptoss {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Rows and columns are counted from 1, as the pictures are laid out.
struct ArrowCase {
  const char* name;
  frame::Picture (*draw)();
  int height;
  std::uint32_t colour;  // 0xRRGGBB
  int tipRow;
  int baseRow;                      // where the head is 9 pixels wide
  int firstShaftRow, lastShaftRow;  // outside the head
  int firstWhiteRow, lastWhiteRow;  // beyond the tip
  friend void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }
};

const ArrowCase kArrows[] = {
    {"up_dark_teal", UpArrowPicture, 79, 0x215968, 10, 19, 20, 79, 1, 9},
    {"down_orange", DownArrowPicture, 95, 0xE46C0A, 86, 77, 1, 76, 87, 95},
};

class ArrowTest : public testing::TestWithParam<ArrowCase> {
 protected:
  frame::Picture picture = GetParam().draw();
  std::uint32_t at(int column, int row) const { return picture.at(column - 1, row - 1); }
  // The columns of a row that are not white: the first, and how many up to the last.
  int paintedWidth(int row) const {
    int first = 0, last = -1;
    for (int column = 1; column <= picture.width; ++column) {
      if (at(column, row) == kWhite)
        continue;
      if (first == 0)
        first = column;
      last = column;
    }
    return first == 0 ? 0 : last - first + 1;
  }
  bool paintedSymmetrically(int row) const {
    for (int column = 1; column <= picture.width; ++column) {
      if (at(column, row) != at(picture.width + 1 - column, row))
        return false;
    }
    return true;
  }
};

TEST_P(ArrowTest, FillsItsImageAt15TwipsPerPixel) {
  EXPECT_EQ(picture.width * 15, 285);
  EXPECT_EQ(picture.height, GetParam().height);
  EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height));
}

TEST_P(ArrowTest, RowsBeyondTheTipAreWhite) {
  const ArrowCase& c = GetParam();
  for (int row = c.firstWhiteRow; row <= c.lastWhiteRow; ++row)
    EXPECT_EQ(paintedWidth(row), 0) << row;
}

TEST_P(ArrowTest, ShaftIsThreeSolidColumnsInTheMiddle) {
  const ArrowCase& c = GetParam();
  for (int row = c.firstShaftRow; row <= c.lastShaftRow; ++row) {
    EXPECT_EQ(at(9, row), c.colour) << row;
    EXPECT_EQ(at(10, row), c.colour) << row;
    EXPECT_EQ(at(11, row), c.colour) << row;
    EXPECT_EQ(paintedWidth(row), 3) << row;
  }
}

TEST_P(ArrowTest, HeadWidensFromTheTipToNinePixels) {
  const ArrowCase& c = GetParam();
  EXPECT_EQ(paintedWidth(c.tipRow), 1);
  EXPECT_NE(at(10, c.tipRow), kWhite);
  EXPECT_EQ(paintedWidth(c.baseRow), 9);
  const int step = c.baseRow > c.tipRow ? 1 : -1;
  for (int row = c.tipRow; row != c.baseRow; row += step) {
    EXPECT_LE(paintedWidth(row), paintedWidth(row + step)) << row;
  }
  for (int row = 1; row <= picture.height; ++row)
    EXPECT_TRUE(paintedSymmetrically(row)) << row;
}

// Each pixel is colour * a + white * (1 - a) for one a from 0 to 1, to within the rounding of a
// channel, and the head's slanted edges have pixels strictly between.
TEST_P(ArrowTest, PaintsOnlyTintsOfItsColour) {
  const std::uint32_t colour = GetParam().colour;
  const auto channel = [](std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFF);
  };
  int tints = 0;
  for (std::uint32_t pixel : picture.pixels) {
    // The channel furthest from white tells a best.
    int widest = 16;
    for (int shift : {8, 0}) {
      if (std::abs(255 - channel(colour, shift)) > std::abs(255 - channel(colour, widest)))
        widest = shift;
    }
    const double a = (255.0 - channel(pixel, widest)) / (255 - channel(colour, widest));
    ASSERT_GE(a, 0);
    ASSERT_LE(a, 1);
    for (int shift : {16, 8, 0}) {
      const double expected = channel(colour, shift) * a + 255 * (1 - a);
      EXPECT_NEAR(channel(pixel, shift), expected, 1.0) << std::hex << pixel;
    }
    if (pixel != kWhite && pixel != colour)
      ++tints;
  }
  EXPECT_GT(tints, 0);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ArrowTest, testing::ValuesIn(kArrows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uptoss
