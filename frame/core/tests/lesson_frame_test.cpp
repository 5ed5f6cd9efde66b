/*
 * Checks where a form is put on the screen, first as bare arithmetic and then as a move of a fake
 * form, and that the exit handler unloads the form. The fake form's log shows which operations
 * were carried out.
 */
#include "frame/core/lesson_frame.h"

#include <gtest/gtest.h>

#include "frame/core/fake_form.h"

namespace frame {
namespace {

struct PlacementCase {
  const char* name;
  float screenWidth, windowWidth, screenHeight, windowHeight;
  // The expected place. For the first case, left is (15360 - 14910) / 2 = 225 and top is (11520 -
  // 10230) / 3 = 430; a window larger than the screen gives negative values.
  float left, top;
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// Centred across, one third of the free height down; no clamping and no rounding to whole twips.
const PlacementCase kPlacements[] = {
    {"uptoss_on_1024x768", 15360, 14910, 11520, 10230, 225, 430},
    {"window_as_large_as_screen", 15360, 15360, 11520, 11520, 0, 0},
    {"free_width_869_free_height_2521", 869, 0, 2521, 0, 434.5f, 0x1.a42aaap+9f},  // 840.333313
    {"larger_than_screen_800x600", 12000, 14910, 9000, 10230, -1455, -410},
};

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, GivesExactSinglePlace) {
  const PlacementCase& c = GetParam();
  const ScreenPlace place =
      ComputeScreenPlace(c.screenWidth, c.windowWidth, c.screenHeight, c.windowHeight);
  // Exact comparison on purpose: a change in the arithmetic that shifts even the last bit of a
  // single fails.
  EXPECT_EQ(place.left, c.left);
  EXPECT_EQ(place.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceOnScreenTest, MovesTheFormOnce) {
  FakeForm form(FormDescription{});
  form.setScreen(15360, 11520);
  form.setWindowSize(14910, 10230);
  PlaceOnScreen(form);
  EXPECT_EQ(form.left(), 225);
  EXPECT_EQ(form.top(), 430);
  // Exactly one entry: left and top must be set by a single move, not one after the other.
  EXPECT_EQ(form.log(), std::vector<std::string>{"Move"});
}

TEST(ExitTest, UnloadsTheForm) {
  FakeForm form(FormDescription{});
  Cmd2_Click(form);
  EXPECT_TRUE(form.unloaded());
  EXPECT_EQ(form.log(), std::vector<std::string>{"Unload"});
}

}  // namespace
}  // namespace frame
