#include "sidetoss/calculate_command.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/core/fake_form.h"
#include "frame/core/numeric_failure.h"
#include "sidetoss/controls.h"
#include "sidetoss/form1.h"

namespace sidetoss {
namespace {

using frame::ControlId;
using frame::FailureKind;

const std::array<ControlId, 4> kResultBoxes = {kInitialSpeedOutput, kFinalSpeedOutput,
                                               kInitialEnergyOutput, kFinalEnergyOutput};

// Form1 as the program loads it, with Calculate pressed through its binding.
class Window {
 public:
  Window() : form_(DescribeForm1()) { form_.load(); }

  frame::FakeForm& form() { return form_; }
  void type(const std::string& h, const std::string& s, const std::string& t) {
    form_.setTextForTest(kHeightInput, h);
    form_.setTextForTest(kDistanceInput, s);
    form_.setTextForTest(kTimeInput, t);
  }
  // Presses Calculate; gives the kind of failure that stopped it, if any.
  std::optional<FailureKind> press() {
    form_.clearLog();
    return form_.clickFailure(kCalculateButton);
  }
  std::vector<std::string> results() const {
    std::vector<std::string> texts;
    for (const ControlId& box : kResultBoxes)
      texts.push_back(form_.text(box));
    return texts;
  }

 private:
  frame::FakeForm form_;
};

struct Press {
  const char* name;
  const char* h;
  const char* s;
  const char* t;
  std::vector<std::string> results;  // Text4 to Text7: V0, V, E0, E
  friend void PrintTo(const Press& press, std::ostream* out) { *out << press.name; }
};

const Press kPresses[] = {
    // Classroom measurements.
    {"Ones", "1", "1", "1", {"1", "9.850888", "10.3", "48.52"}},
    {"Table", "1.2", "2", "0.5", {"4", "6.325346", "19.76", "20.005"}},
    {"HeightFitsTheTime", "1.225", "2", "0.5", {"4", "6.325346", "20.005", "20.005"}},
    // Empty boxes read as 0: only the fall remains.
    {"OnlyTime", "", "", "1", {"0", "9.8", "0", "48.02"}},
    // A decimal comma ends the number: 1,2 is read as 1.
    {"WholeHeight", "1", "2", "0.5", {"4", "6.325346", "17.8", "20.005"}},
    {"CommaHeight", "1,2", "2", "0.5", {"4", "6.325346", "17.8", "20.005"}},
    // Only the beginning of a text counts, blanks are skipped.
    {"UnitsAndBlanks", " 1 м", "1 м", "1 с", {"1", "9.850888", "10.3", "48.52"}},
};

class CalculateTest : public testing::TestWithParam<Press> {};

TEST_P(CalculateTest, WritesTheFourResultsInOrderAndKeepsTheInputs) {
  const Press& press = GetParam();
  Window window;
  window.type(press.h, press.s, press.t);
  ASSERT_EQ(window.press(), std::nullopt);

  EXPECT_EQ(window.results(), press.results);
  EXPECT_EQ(window.form().log(),
            (std::vector<std::string>{"Text Text4", "Text Text5", "Text Text6", "Text Text7"}));
  EXPECT_EQ(window.form().text(kHeightInput), press.h);
  EXPECT_EQ(window.form().text(kDistanceInput), press.s);
  EXPECT_EQ(window.form().text(kTimeInput), press.t);
}

INSTANTIATE_TEST_SUITE_P(Presses, CalculateTest, testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculateTest, PressingAgainWritesTheSameTexts) {
  Window window;
  window.type("1.2", "2", "0.5");
  ASSERT_EQ(window.press(), std::nullopt);
  const std::vector<std::string> first = window.results();
  ASSERT_EQ(window.press(), std::nullopt);
  EXPECT_EQ(window.results(), first);
  EXPECT_EQ(window.form().log().size(), 4u);
}

TEST(CalculateTest, ShowsTheRegionalDecimalSeparator) {
  Window window;
  window.form().setDecimalSeparator(",");
  window.type("1", "1", "1");
  ASSERT_EQ(window.press(), std::nullopt);
  EXPECT_EQ(window.results(), (std::vector<std::string>{"1", "9,850888", "10,3", "48,52"}));
}

struct FailingPress {
  const char* name;
  const char* h;
  const char* s;
  const char* t;
  FailureKind kind;
  friend void PrintTo(const FailingPress& press, std::ostream* out) { *out << press.name; }
};

const FailingPress kFailingPresses[] = {
    // t = 0 with s = 0: 0 / 0.
    {"AllEmpty", "", "", "", FailureKind::Overflow},
    // t = 0 with s = 2: an empty time, a zero, and a time with a decimal comma read as 0.
    {"EmptyTime", "1", "2", "", FailureKind::DivisionByZero},
    {"ZeroTime", "1", "2", "0", FailureKind::DivisionByZero},
    {"CommaTime", "1", "2", "0,5", FailureKind::DivisionByZero},
    // A time that rounds to 0 in single precision fails as 0 does.
    {"TimeBelowSingle", "1", "2", "1e-50", FailureKind::DivisionByZero},
    // V0 = 1e38 / 1e-5 is beyond the single range.
    {"SpeedBeyondSingle", "1", "1e38", "1e-5", FailureKind::Overflow},
};

class FailingCalculateTest : public testing::TestWithParam<FailingPress> {};

TEST_P(FailingCalculateTest, ThrowsBeforeAnyResultBoxChanges) {
  const FailingPress& press = GetParam();
  Window window;
  const std::vector<std::string> markers = {"V0 before", "V before", "E0 before", "E before"};
  for (std::size_t i = 0; i < kResultBoxes.size(); ++i)
    window.form().setTextForTest(kResultBoxes[i], markers[i]);
  window.type(press.h, press.s, press.t);

  EXPECT_EQ(window.press(), press.kind);
  EXPECT_EQ(window.results(), markers);
  EXPECT_TRUE(window.form().log().empty());
  EXPECT_EQ(window.form().text(kTimeInput), press.t);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailingCalculateTest, testing::ValuesIn(kFailingPresses),
                         [](const auto& info) { return std::string(info.param.name); });

// The form-level values follow the last press that completed: t as the model rounds it.
TEST(CalculateTest, KeepsTheLastMeasurementsAndResults) {
  const frame::FormDescription description = DescribeForm1();
  frame::FakeForm form(description);
  form.setTextForTest(kHeightInput, "1.2");
  form.setTextForTest(kDistanceInput, "2");
  form.setTextForTest(kTimeInput, "0.1");
  Form1Values values;
  Cmd1_Click(form, values);

  EXPECT_EQ(values.h, 1.2);
  EXPECT_EQ(values.s, 2.0);
  EXPECT_EQ(values.t, 0x1.99999ap-4f);  // the single nearest to 0.1
  EXPECT_EQ(values.results, ComputeExperiment(1.2, 2, 0.1).get());
}

}  // namespace
}  // namespace sidetoss
