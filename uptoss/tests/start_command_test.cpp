#include "uptoss/start_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/core/fake_form.h"
#include "frame/core/numeric_failure.h"
#include "uptoss/controls.h"
#include "uptoss/form1.h"

namespace uptoss {
namespace {

using frame::BoxOp;
using frame::CanvasOp;
using frame::LineOp;
using frame::PointOp;
using frame::ScaleOp;
using frame::TextOp;

constexpr frame::Colour kBlack{0x00000000};
constexpr frame::Colour kLightYellow{0x00C0FFFF};
constexpr frame::Colour kRed{0x000000FF};
constexpr frame::Colour kDarkRed{0x000000C0};
constexpr frame::Colour kDarkBlue{0x00800000};

const std::vector<std::string> kShowDecorations = {"Show Image1", "Show Image3", "Show Label7",
                                                   "Show Label8", "Show Label9", "Show Label10",
                                                   "Show Line1",  "Show Line2"};

// Form1 as the program loads it, with Start pressed through its binding.
class Window {
 public:
  Window() : form_(DescribeForm1()) { form_.load(); }

  frame::FakeForm& form() { return form_; }
  // Types the inputs and presses Start; gives the kind of failure that stopped it, if any.
  std::optional<frame::FailureKind> start(const std::string& V0, const std::string& t) {
    form_.setTextForTest(kInitialSpeedInput, V0);
    form_.setTextForTest(kTimeInput, t);
    form_.clearLog();
    return form_.clickFailure(kStartButton);
  }
  std::string H() const { return form_.text(kHeightOutput); }
  std::string V() const { return form_.text(kVelocityOutput); }
  const std::vector<CanvasOp>& pic1() { return form_.canvas(kHeightScene).operations(); }
  const std::vector<CanvasOp>& pic2() { return form_.canvas(kEnergyBars).operations(); }
  // What a screen reader hears about each canvas.
  std::string pic1Description() const { return form_.accessibleDescription(kHeightScene); }
  std::string pic2Description() const { return form_.accessibleDescription(kEnergyBars); }

 private:
  frame::FakeForm form_;
};

// The height scene with the body's top at bodyTop, as a first Start draws it.
std::vector<CanvasOp> HeightScene(float bodyTop) {
  return {
      ScaleOp{-1, -5, 15, 30},
      LineOp{0.5f, 25, 15, 25, kBlack},
      LineOp{0.5f, -5, 0.5f, 33, kBlack},
      PointOp{-1, -3, kLightYellow},
      TextOp{-1, -3, " 25 "},
      PointOp{-1, 2, kLightYellow},
      TextOp{-1, 2, " 20 "},
      PointOp{-1, 7, kLightYellow},
      TextOp{-1, 7, " 15 "},
      PointOp{-1, 12, kLightYellow},
      TextOp{-1, 12, " 10 "},
      PointOp{-1, 17, kLightYellow},
      TextOp{-1, 17, " 5 "},
      PointOp{-1, 22, kLightYellow},
      TextOp{-1, 22, " 0 "},
      BoxOp{7, bodyTop, 1, 2, kRed},
  };
}

std::vector<CanvasOp> Bars(float Ek, float Ep, float E) {
  return {ScaleOp{0, 0, 18, 220}, BoxOp{1, 220, 4, -Ek, kDarkRed}, BoxOp{7, 220, 4, -Ep, kDarkBlue},
          BoxOp{13, 220, 4, -E, kBlack}};
}

const std::vector<CanvasOp> kPic1ScaleOnly = {ScaleOp{-1, -5, 15, 30}};
const std::vector<CanvasOp> kPic2ScaleOnly = {ScaleOp{0, 0, 18, 220}};

struct StartCase {
  const char* name;
  const char* V0;
  const char* t;
  const char* separator;
  const char* Text3;  // H
  const char* Text2;  // V
  float bodyTop;      // 23 - H
  float Ek, Ep, E;
  const char* pic1Description;
  const char* pic2Description;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

const StartCase kStarts[] = {
    // The window as it opens: t is empty, so 0; the body stands on the ground.
    {"at_once", "20", "", ".", "0", "20", 23, 200, 0, 200, "Тело на высоте 0 м",
     "Кинетическая энергия 200 Дж/кг, потенциальная 0 Дж/кг, полная 200 Дж/кг"},
    {"t_1", "20", "1", ".", "15", "10", 8, 50, 150, 200, "Тело на высоте 15 м",
     "Кинетическая энергия 50 Дж/кг, потенциальная 150 Дж/кг, полная 200 Дж/кг"},
    {"t_3_same_pictures_as_t_1", "20", "3", ".", "15", "-10", 8, 50, 150, 200,
     "Тело на высоте 15 м",
     "Кинетическая энергия 50 Дж/кг, потенциальная 150 Дж/кг, полная 200 Дж/кг"},
    {"t_4_same_pictures_as_t_0", "20", "4", ".", "0", "-20", 23, 200, 0, 200, "Тело на высоте 0 м",
     "Кинетическая энергия 200 Дж/кг, потенциальная 0 Дж/кг, полная 200 Дж/кг"},
    // A comma ends the number: t = 2, the top of the flight.
    {"t_2_comma_5", "20", "2,5", ".", "20", "0", 3, 0, 200, 200, "Тело на высоте 20 м",
     "Кинетическая энергия 0 Дж/кг, потенциальная 200 Дж/кг, полная 200 Дж/кг"},
    // Past the landing: the body below the bottom edge, Ek above E, Ep negative; the descriptions
    // write the numbers as the boxes do, with the regional separator.
    {"t_4_5_russian_separator", "20", "4.5", ",", "-11,25", "-25", 34.25f, 312.5f, -112.5f, 200,
     "Тело на высоте -11,25 м",
     "Кинетическая энергия 312,5 Дж/кг, потенциальная -112,5 Дж/кг, полная 200 Дж/кг"},
    {"t_1_5_russian_separator", "20", "1.5", ",", "18,75", "5", 4.25f, 12.5f, 187.5f, 200,
     "Тело на высоте 18,75 м",
     "Кинетическая энергия 12,5 Дж/кг, потенциальная 187,5 Дж/кг, полная 200 Дж/кг"},
    {"V0_25_t_2_5_above_the_top", "25", "2.5", ".", "31.25", "0", -8.25f, 0, 312.5f, 312.5f,
     "Тело на высоте 31.25 м",
     "Кинетическая энергия 0 Дж/кг, потенциальная 312.5 Дж/кг, полная 312.5 Дж/кг"},
};

// Wiping the canvases empties their descriptions, and each is set again once its drawing is done.
const std::vector<std::string> kWipeDescriptions = {"Describe Pic1", "Describe Pic2"};

class StartTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartTest, ShowsHAndVAndDrawsBodyAndBars) {
  const StartCase& c = GetParam();
  Window window;
  window.form().setDecimalSeparator(c.separator);
  ASSERT_EQ(window.start(c.V0, c.t), std::nullopt);

  std::vector<std::string> log = kShowDecorations;
  log.insert(log.end(), kWipeDescriptions.begin(), kWipeDescriptions.end());
  log.insert(log.end(), {"Text Text3", "Text Text2", "Describe Pic1", "Describe Pic2",
                         "Describe Pic2", "Describe Pic2"});
  EXPECT_EQ(window.form().log(), log);
  EXPECT_EQ(window.H(), c.Text3);
  EXPECT_EQ(window.V(), c.Text2);
  EXPECT_EQ(window.pic1(), HeightScene(c.bodyTop));
  EXPECT_EQ(window.pic2(), Bars(c.Ek, c.Ep, c.E));
  EXPECT_EQ(window.pic1Description(), c.pic1Description);
  EXPECT_EQ(window.pic2Description(), c.pic2Description);
}

INSTANTIATE_TEST_SUITE_P(Inputs, StartTest, testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Ek and E leave the single range, V0 itself does not: both texts and the whole height scene are
// done, and the bars stop at the first one.
TEST(StartFailureTest, EnergyOverflowStopsAtTheFirstBar) {
  Window window;
  EXPECT_EQ(window.start("1e20", ""), frame::FailureKind::Overflow);
  EXPECT_EQ(window.H(), "0");
  EXPECT_EQ(window.V(), "1E+20");
  EXPECT_EQ(window.pic1(), HeightScene(23));
  EXPECT_EQ(window.pic2(), kPic2ScaleOnly);
}

// H leaves the single range: the decorations are shown and the canvases wiped, and nothing more.
TEST(StartFailureTest, HeightOverflowStopsBeforeText3) {
  Window window;
  ASSERT_EQ(window.start("20", "1"), std::nullopt);
  EXPECT_EQ(window.start("20", "1e200"), frame::FailureKind::Overflow);
  std::vector<std::string> log = kShowDecorations;
  log.insert(log.end(), kWipeDescriptions.begin(), kWipeDescriptions.end());
  EXPECT_EQ(window.form().log(), log);
  EXPECT_EQ(window.H(), "15");
  EXPECT_EQ(window.V(), "10");
  EXPECT_EQ(window.pic1(), kPic1ScaleOnly);
  EXPECT_EQ(window.pic2(), kPic2ScaleOnly);
}

// A failed Start describes only what it drew before the failure; nothing of the Start before it
// (t = 1, body at 15 m, bars 50, 150, 200) is left in either description.
struct FailedStartCase {
  const char* name;
  const char* V0;
  const char* t;
  const char* pic1Description;
  const char* pic2Description;
  friend void PrintTo(const FailedStartCase& c, std::ostream* os) { *os << c.name; }
};

const FailedStartCase kFailedStarts[] = {
    // H out of range: both canvases wiped and nothing drawn.
    {"H", "20", "1e200", "", ""},
    // Ek out of range: the height scene drawn, no bar.
    {"Ek", "1e20", "", "Тело на высоте 0 м", ""},
    // V = 0 exactly, Ep = 8e38 out of range: the Ek bar of 0 drawn, then the failure.
    {"Ep", "4e19", "4e18", "Тело на высоте 8E+37 м", "Кинетическая энергия 0 Дж/кг"},
    // V = 2e19: Ek 2e38 and Ep 2.5e38 in range, E 4.5e38 not.
    {"E", "3e19", "1e18", "Тело на высоте 2.5E+37 м",
     "Кинетическая энергия 2E+38 Дж/кг, потенциальная 2.5E+38 Дж/кг"},
};

class FailedStartTest : public testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStartTest, DescribesOnlyWhatWasDrawn) {
  const FailedStartCase& c = GetParam();
  Window window;
  ASSERT_EQ(window.start("20", "1"), std::nullopt);
  ASSERT_EQ(window.start(c.V0, c.t), frame::FailureKind::Overflow);
  EXPECT_EQ(window.pic1Description(), c.pic1Description);
  EXPECT_EQ(window.pic2Description(), c.pic2Description);
}

INSTANTIATE_TEST_SUITE_P(Overflows, FailedStartTest, testing::ValuesIn(kFailedStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Each Start wipes both canvases, which keep only the scale in force, and draws afresh.
TEST(StartAgainTest, LeavesNothingOfTheFirstDrawing) {
  Window window;
  ASSERT_EQ(window.start("20", "1"), std::nullopt);
  ASSERT_EQ(window.start("20", "4.5"), std::nullopt);

  std::vector<CanvasOp> pic1 = HeightScene(34.25f);
  pic1.insert(pic1.begin(), ScaleOp{-1, -5, 15, 30});
  std::vector<CanvasOp> pic2 = Bars(312.5f, -112.5f, 200);
  pic2.insert(pic2.begin(), ScaleOp{0, 0, 18, 220});
  EXPECT_EQ(window.pic1(), pic1);
  EXPECT_EQ(window.pic2(), pic2);
  EXPECT_EQ(window.H(), "-11.25");
  EXPECT_EQ(window.V(), "-25");
  EXPECT_TRUE(window.form().isVisible(kSpeedArrow));
}

}  // namespace
}  // namespace uptoss
