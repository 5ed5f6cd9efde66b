#include "frame/core/window_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace frame {
namespace {

struct FitCase {
  const char* name;
  PixelSize client, decoration;
  WorkArea area;
  double scale;
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

// uptoss's client area is 994 x 682 pixels, sidetoss's 960 x 578; openbox's decoration adds 2 x 21.
const FitCase kFits[] = {
    // Fits as laid out, just or with room: shown as it is.
    {"uptoss_on_1024x768", {994, 682}, {2, 21}, {0, 0, 1024, 768}, 1},
    {"exactly_the_area", {994, 682}, {2, 21}, {0, 0, 996, 703}, 1},
    {"sidetoss_on_1024x600", {960, 578}, {2, 21}, {0, 0, 1024, 600}, 1},
    // Too tall or too wide: the axis that needs the most shrinking decides, the decoration keeps
    // size.
    {"uptoss_on_1024x600", {994, 682}, {2, 21}, {0, 0, 1024, 600}, 579.0 / 682},
    {"uptoss_on_800x600", {994, 682}, {2, 21}, {0, 0, 800, 600}, 798.0 / 994},
    {"sidetoss_on_800x600", {960, 578}, {2, 21}, {0, 0, 800, 600}, 798.0 / 960},
    {"one_pixel_short", {994, 682}, {2, 21}, {0, 0, 1024, 702}, 681.0 / 682},
    {"panel_of_40_at_the_top", {994, 682}, {2, 21}, {0, 40, 1024, 728}, 1},
    {"panel_leaves_too_little", {994, 682}, {8, 32}, {0, 30, 1366, 708}, 676.0 / 682},
    // Nothing but the decoration would fit: the smallest factor, never zero or negative.
    {"no_room_for_the_client", {994, 682}, {2, 21}, {0, 0, 1024, 20}, 1e-3},
};

class FittingScaleTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittingScaleTest, IsTheLargestThatFits) {
  const FitCase& c = GetParam();
  const double scale = FittingScale(c.client, c.decoration, c.area);
  EXPECT_EQ(scale, c.scale);
  // Whole pixels, rounded to the nearest, still fit.
  if (scale > 1e-3) {
    EXPECT_LE(std::lround(c.client.width * scale) + c.decoration.width, c.area.width);
    EXPECT_LE(std::lround(c.client.height * scale) + c.decoration.height, c.area.height);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FittingScaleTest, testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  const char* name;
  PixelSize outer;
  WorkArea area;
  double left, top;
  friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

const PlaceCase kPlaces[] = {
    // The placement rule inside the area: centred across, a third of the free height down.
    {"fitted_uptoss_on_1024x600", {846, 600}, {0, 0, 1024, 600}, 89, 0},
    {"fitted_uptoss_on_800x600", {800, 570}, {0, 0, 800, 600}, 0, 10},
    {"area_below_a_panel", {800, 500}, {0, 40, 1000, 560}, 100, 60},
    {"area_right_of_a_panel", {800, 500}, {64, 0, 960, 600}, 144, 500.0 / 15},
    // Fractions stay as the rule gives them in twips (a third of 1500 and of 37815 twips, a half
    // of 13035), not rounded to pixels.
    {"free_869_by_2521", {100, 100}, {0, 0, 969, 2621}, 434.5, 12605.0 / 15},
    // A window larger than the area starts at its corner, never above or to the left of it.
    {"larger_than_the_area", {1010, 703}, {0, 0, 1024, 600}, 7, 0},
    {"larger_than_an_offset_area", {1100, 703}, {50, 30, 1024, 600}, 50, 30},
};

class PlaceInWorkAreaTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInWorkAreaTest, FollowsTheRuleInsideTheArea) {
  const PlaceCase& c = GetParam();
  const PixelPlace place = PlaceInWorkArea(c.outer, c.area);
  EXPECT_EQ(place.left, c.left);
  EXPECT_EQ(place.top, c.top);
}

INSTANTIATE_TEST_SUITE_P(Areas, PlaceInWorkAreaTest, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClientCase {
  const char* name;
  double widthTwips, heightTwips;
  double scale;
  PixelSize pixels;
  friend void PrintTo(const ClientCase& c, std::ostream* os) { *os << c.name; }
};

const ClientCase kClients[] = {
    // Whole pixels as laid out; at other scales unrounded, so that a fit is not spoilt by rounding.
    {"uptoss_14910x10230_at_1", 14910, 10230, 1, {994, 682}},
    {"sidetoss_14400x8670_at_1", 14400, 8670, 1, {960, 578}},
    {"uptoss_at_half", 14910, 10230, 0.5, {497, 341}},
    {"uptoss_at_579_of_682", 14910, 10230, 579.0 / 682, {843.8797653958944, 579}},
    {"20x7_twips_at_1", 20, 7, 1, {20.0 / 15, 7.0 / 15}},
};

class ClientPixelsTest : public testing::TestWithParam<ClientCase> {};

TEST_P(ClientPixelsTest, AreTheTwipsAtTheScale) {
  const ClientCase& c = GetParam();
  const PixelSize pixels = ClientPixels(c.widthTwips, c.heightTwips, c.scale);
  EXPECT_EQ(pixels.width, c.pixels.width);
  EXPECT_EQ(pixels.height, c.pixels.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClientPixelsTest, testing::ValuesIn(kClients),
                         [](const auto& info) { return std::string(info.param.name); });

struct PageCase {
  const char* name;
  PixelSize form, viewport;
  double scale;
  friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

const PageCase kPages[] = {
    // Fits: never enlarged.
    {"uptoss_994x682_in_1280x1024", {994, 682}, {1280, 1024}, 1},
    {"uptoss_in_exactly_994x682", {994, 682}, {994, 682}, 1},
    // Too small a viewport: the axis that needs the most shrinking decides, cut to millionths.
    {"uptoss_in_844x390", {994, 682}, {844, 390}, 0.571847},
    {"uptoss_in_800x1000", {994, 682}, {800, 1000}, 0.804828},
    {"uptoss_in_667x375", {994, 682}, {667, 375}, 0.549853},
    {"sidetoss_960x578_in_390x844", {960, 578}, {390, 844}, 0.40625},
    {"uptoss_in_1x1", {994, 682}, {1, 1}, 0.001006},
    // Nothing to go by: as laid out.
    {"viewport_of_no_width", {994, 682}, {0, 390}, 1},
    {"viewport_of_no_height", {994, 682}, {844, 0}, 1},
    {"form_of_no_size", {0, 0}, {844, 390}, 1},
};

class PageFittingScaleTest : public testing::TestWithParam<PageCase> {};

TEST_P(PageFittingScaleTest, IsTheLargestThatFitsInMillionths) {
  const PageCase& c = GetParam();
  const double scale = PageFittingScale(c.form, c.viewport);
  EXPECT_EQ(scale, c.scale);
  if (scale < 1) {
    EXPECT_LE(c.form.width * scale, c.viewport.width);
    EXPECT_LE(c.form.height * scale, c.viewport.height);
  }
}

INSTANTIATE_TEST_SUITE_P(Viewports, PageFittingScaleTest, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame
