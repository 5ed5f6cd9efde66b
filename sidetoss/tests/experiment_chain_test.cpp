// From the texts typed into Text1 (h), Text2 (s) and Text3 (t) to the texts Text4 (V0), Text5 (V),
// Text6 (E0) and Text7 (E) show: the conversion to numbers, the experiment model and the
// conversion of each single result to text.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"
#include "sidetoss/experiment_model.h"

namespace sidetoss {
namespace {

using Shown = std::array<std::string, 4>;  // V0, V, E0, E

frame::Checked<ExperimentResult> Compute(const char* hText, const char* sText, const char* tText) {
  const double h = frame::TextToNumber(hText);
  const double s = frame::TextToNumber(sText);
  const double t = frame::TextToNumber(tText);
  return ComputeExperiment(h, s, t);
}

Shown Show(const ExperimentResult& result, const char* separator) {
  return {frame::SingleToText(result.V0, separator), frame::SingleToText(result.V, separator),
          frame::SingleToText(result.E0, separator), frame::SingleToText(result.E, separator)};
}

struct ChainCase {
  const char* name;
  const char* hText;
  const char* sText;
  const char* tText;
  const char* separator;
  Shown shown;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.hText << "\", \"" << c.sText << "\", \"" << c.tText << "\"";
}

class ExperimentChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ExperimentChainTest, ShowsFourResults) {
  const ChainCase& c = GetParam();
  const frame::Checked<ExperimentResult> result = Compute(c.hText, c.sText, c.tText);
  ASSERT_TRUE(result.ok()) << frame::FailureMessage(result.failure());
  EXPECT_EQ(Show(result.get(), c.separator), c.shown);
}

std::string CaseName(const testing::TestParamInfo<ChainCase>& info) {
  return info.param.name;
}

// Classroom measurements; with h = g·t²/2 the two energies read the same.
const ChainCase kMeasurements[] = {
    {"h_1_s_1_t_1", "1", "1", "1", ".", {"1", "9.850888", "10.3", "48.52"}},
    {"h_1_2_s_2_t_0_5", "1.2", "2", "0.5", ".", {"4", "6.325346", "19.76", "20.005"}},
    {"h_1_225_s_2_t_0_5", "1.225", "2", "0.5", ".", {"4", "6.325346", "20.005", "20.005"}},
    {"t_0_001", "1", "1", "1e-3", ".", {"999.9999", "999.9999", "500009.8", "499999.9"}},
    {"s_1e19", "0", "1e19", "1", ".", {"1E+19", "1E+19", "5E+37", "5E+37"}},
    // V0²/2 is a subnormal single.
    {"s_1e_minus_20", "0", "1e-20", "1", ".", {"1E-20", "9.8", "4.999973E-41", "48.02"}},
};
INSTANTIATE_TEST_SUITE_P(Measurements, ExperimentChainTest, testing::ValuesIn(kMeasurements),
                         CaseName);

// The seventh digit follows from where the model rounds to single; the other order would show
// 5.555555, 8.088692, 9.97301 and 81.44965.
const ChainCase kSeventhDigit[] = {
    {"t_rounded_before_division",
     "1",
     "5",
     "0.9",
     ".",
     {"5.555556", "10.42385", "25.2321", "54.3283"}},
    {"single_g_in_vertical_speed",
     "1",
     "3",
     "0.7",
     ".",
     {"4.285714", "8.088693", "18.98367", "32.71347"}},
    {"single_g_in_initial_energy",
     "1",
     "1",
     "1.7",
     ".",
     {"0.5882353", "16.67038", "9.973011", "138.9508"}},
    {"final_energy_from_rounded_speed",
     "1",
     "1",
     "1.3",
     ".",
     {"0.7692308", "12.7632", "10.09586", "81.44966"}},
};
INSTANTIATE_TEST_SUITE_P(SeventhDigit, ExperimentChainTest, testing::ValuesIn(kSeventhDigit),
                         CaseName);

// Texts as the window reads them: empty boxes are 0, a comma ends the number ("1,2" is 1).
const ChainCase kTexts[] = {
    {"empty_height_and_distance", "", "", "1", ".", {"0", "9.8", "0", "48.02"}},
    {"decimal_comma_height", "1,2", "2", "0.5", ".", {"4", "6.325346", "17.8", "20.005"}},
    {"whole_height", "1", "2", "0.5", ".", {"4", "6.325346", "17.8", "20.005"}},
};
INSTANTIATE_TEST_SUITE_P(Texts, ExperimentChainTest, testing::ValuesIn(kTexts), CaseName);

// Under Russian regional settings the boxes show a decimal comma; typed input keeps the point.
const ChainCase kRegionalSeparator[] = {
    {"h_1_s_1_t_1", "1", "1", "1", ",", {"1", "9,850888", "10,3", "48,52"}},
    {"h_1_2_s_2_t_0_5", "1.2", "2", "0.5", ",", {"4", "6,325346", "19,76", "20,005"}},
    {"s_1e_minus_20", "0", "1e-20", "1", ",", {"1E-20", "9,8", "4,999973E-41", "48,02"}},
};
INSTANTIATE_TEST_SUITE_P(RegionalSeparator, ExperimentChainTest,
                         testing::ValuesIn(kRegionalSeparator), CaseName);

struct FailureCase {
  const char* name;
  const char* hText;
  const char* sText;
  const char* tText;
  frame::FailureKind kind;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.hText << "\", \"" << c.sText << "\", \"" << c.tText << "\"";
}

class ExperimentChainFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ExperimentChainFailureTest, FailsWithItsKind) {
  const FailureCase& c = GetParam();
  const frame::Checked<ExperimentResult> result = Compute(c.hText, c.sText, c.tText);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure().kind(), c.kind);
}

// A time that reads as 0 (empty, 0, or "0,5" cut at the comma) divides by zero, or gives 0 / 0
// when the distance is 0 too; a time beyond the single range overflows.
const FailureCase kFailures[] = {
    {"all_empty", "", "", "", frame::FailureKind::Overflow},
    {"empty_time", "", "2", "", frame::FailureKind::DivisionByZero},
    {"zero_time", "", "2", "0", frame::FailureKind::DivisionByZero},
    {"decimal_comma_time", "", "2", "0,5", frame::FailureKind::DivisionByZero},
    {"time_rounding_to_zero", "", "2", "1e-50", frame::FailureKind::DivisionByZero},
    {"time_beyond_single", "1", "1", "1e39", frame::FailureKind::Overflow},
    {"initial_energy_beyond_single", "0", "1e20", "1", frame::FailureKind::Overflow},
};
INSTANTIATE_TEST_SUITE_P(Failures, ExperimentChainFailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sidetoss
