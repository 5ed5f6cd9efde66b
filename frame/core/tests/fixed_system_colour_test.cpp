#include "frame/core/fixed_system_colour.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(FixedSystemColourTest, SystemColoursHaveTheFixedLightPalettesColours) {
  struct Case {
    int index;
    std::uint32_t rgb;
    double opacity;
  };
  const Case cases[] = {
      {0x05, 0xFFFFFF, 1},    // window background
      {0x08, 0x000000, 1},    // window text
      {0x0D, 0x308CC6, 1},    // highlight
      {0x0F, 0xEFEFEF, 1},    // button face
      {0x10, 0x9F9F9F, 1},    // button shadow
      {0x15, 0x767676, 1},    // 3-D dark shadow
      {0x16, 0xCACACA, 1},    // 3-D light
      {0x0C, 0xB8B8B8, 1},    // application workspace
      {0x18, 0xFFFFDC, 1},    // tooltip background
      {0x11, 0x000000, 0.5},  // grey text: black at one half
      {0x7F, 0xEFEFEF, 1},    // no such system colour: the button face
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const FixedColour colour = FixedSystemColour(c.index);
    EXPECT_EQ(colour.rgb, c.rgb);
    EXPECT_EQ(colour.opacity, c.opacity);
  }
}

TEST(FixedSystemColourTest, ComponentsAreReadRedFirst) {
  const FixedColour highlight = FixedSystemColour(0x0D);
  EXPECT_EQ(highlight.red(), 0x30);
  EXPECT_EQ(highlight.green(), 0x8C);
  EXPECT_EQ(highlight.blue(), 0xC6);
}

}  // namespace
}  // namespace frame
