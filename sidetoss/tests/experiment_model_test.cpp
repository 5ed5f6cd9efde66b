#include "sidetoss/experiment_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/core/float_bits.h"

namespace sidetoss {
namespace {

// Bit for bit, so that 0 and -0 differ; names the field that differs.
testing::AssertionResult SameResult(const ExperimentResult& actual,
                                    const ExperimentResult& expected) {
  const struct {
    const char* name;
    float actual;
    float expected;
  } fields[] = {{"V0", actual.V0, expected.V0},
                {"Vy", actual.Vy, expected.Vy},
                {"V", actual.V, expected.V},
                {"E0", actual.E0, expected.E0},
                {"E", actual.E, expected.E}};
  bool same = true;
  std::string differences;
  for (const auto& field : fields) {
    if (frame::BitsOf(field.actual) != frame::BitsOf(field.expected)) {
      same = false;
      differences += std::string(" ") + field.name + " is " + frame::HexText(field.actual) +
                     ", expected " + frame::HexText(field.expected) + ";";
    }
  }
  if (same)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << differences;
}

TEST(ExperimentModel, GravityIsTheSingleNearestToNinePointEight) {
  EXPECT_EQ(frame::BitsOf(g), 0x411CCCCDu);
}

struct ResultCase {
  const char* name;
  double h;
  double s;
  double t;
  ExperimentResult expected;  // V0, Vy, V, E0, E
};

void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.name;
}

class ExperimentResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(ExperimentResultTest, GivesAllFiveSingles) {
  const ResultCase& c = GetParam();
  const frame::Checked<ExperimentResult> result = ComputeExperiment(c.h, c.s, c.t);
  ASSERT_TRUE(result.ok()) << frame::FailureMessage(result.failure());
  EXPECT_TRUE(SameResult(result.get(), c.expected));
}

std::string CaseName(const testing::TestParamInfo<ResultCase>& info) {
  return info.param.name;
}

// Classroom measurements; E0 and E agree when h = g·t²/2.
const ResultCase kMeasurements[] = {
    {"h_1_s_1_t_1", 1, 1, 1, {1, 0x1.39999ap+3f, 0x1.3b3a7ap+3f, 0x1.49999ap+3f, 0x1.8428f6p+5f}},
    {"h_1_2_s_2_t_0_5",
     1.2,
     2,
     0.5,
     {4, 0x1.39999ap+2f, 0x1.94d278p+2f, 0x1.3c28f6p+4f, 0x1.40147cp+4f}},
    {"h_1_225_s_2_t_0_5",
     1.225,
     2,
     0.5,
     {4, 0x1.39999ap+2f, 0x1.94d278p+2f, 0x1.40147cp+4f, 0x1.40147cp+4f}},
    // Vy and V are g itself.
    {"h_0_s_0_t_1", 0, 0, 1, {0, 0x1.39999ap+3f, 0x1.39999ap+3f, 0, 0x1.8028f6p+5f}},
    {"negative_distance_zero",
     0,
     -0.0,
     1,
     {-0.0f, 0x1.39999ap+3f, 0x1.39999ap+3f, 0, 0x1.8028f6p+5f}},
};
INSTANTIATE_TEST_SUITE_P(Measurements, ExperimentResultTest, testing::ValuesIn(kMeasurements),
                         CaseName);

// Signs come through as they are typed: a negative time makes V0 and Vy negative and leaves V, E0
// and E alone; a negative height lowers E0 only.
const ResultCase kSigns[] = {
    {"t_minus_1", 1, 1, -1, {-1, -0x1.39999ap+3f, 0x1.3b3a7ap+3f, 0x1.49999ap+3f, 0x1.8428f6p+5f}},
    {"h_minus_1", -1, 1, 1, {1, 0x1.39999ap+3f, 0x1.3b3a7ap+3f, -0x1.29999ap+3f, 0x1.8428f6p+5f}},
};
INSTANTIATE_TEST_SUITE_P(Signs, ExperimentResultTest, testing::ValuesIn(kSigns), CaseName);

// Inputs at which the seventh digit tells where the roundings to single are, with what the wrong
// order would give:
// - t rounded to single before s / t: V0 = 5.55555582 (0x1.638e3ap+2), not 5.55555534;
// - single g in Vy = t·g: Vy = 6.86000013 and V = 8.08869267, not 6.85999966 and 8.08869171;
// - single g in g·h: E0 = 9.97301102 (0x1.3f22e8p+3), not 9.97301006;
// - E from the single V: 81.4496613 (0x1.45cc74p+6), not 81.4496536 from the unrounded sum.
const ResultCase kSeventhDigit[] = {
    {"t_rounded_before_division",
     1,
     5,
     0.9,
     {0x1.638e3ap+2f, 0x1.1a3d7p+3f, 0x1.4d9028p+3f, 0x1.93b6aep+4f, 0x1.b2a05ap+5f}},
    {"single_g_in_vertical_speed",
     1,
     3,
     0.7,
     {0x1.124924p+2f, 0x1.b70a3ep+2f, 0x1.02d692p+3f, 0x1.2fbd2p+4f, 0x1.05b532p+5f}},
    {"single_g_in_initial_energy",
     1,
     1,
     1.7,
     {0x1.2d2d2cp-1f, 0x1.0a8f5cp+4f, 0x1.0ab9e2p+4f, 0x1.3f22e8p+3f, 0x1.15e6dp+7f}},
    {"final_energy_from_rounded_speed",
     1,
     1,
     1.3,
     {0x1.89d89ep-1f, 0x1.97ae14p+3f, 0x1.986c26p+3f, 0x1.431146p+3f, 0x1.45cc74p+6f}},
};
INSTANTIATE_TEST_SUITE_P(SeventhDigit, ExperimentResultTest, testing::ValuesIn(kSeventhDigit),
                         CaseName);

// Large but in range: E0 and E near 5e37.
const ResultCase kLarge[] = {
    {"s_1e19",
     1,
     1e19,
     1,
     {0x1.158e46p+63f, 0x1.39999ap+3f, 0x1.158e46p+63f, 0x1.2ced32p+125f, 0x1.2ced32p+125f}},
};
INSTANTIATE_TEST_SUITE_P(Large, ExperimentResultTest, testing::ValuesIn(kLarge), CaseName);

struct FailureCase {
  const char* name;
  double h;
  double s;
  double t;
  frame::FailureKind kind;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class ExperimentFailureTest : public testing::TestWithParam<FailureCase> {};

// A failure gives no result at all: using it throws the failure.
TEST_P(ExperimentFailureTest, GivesTheFailureAndNoResult) {
  const FailureCase& c = GetParam();
  const frame::Checked<ExperimentResult> result = ComputeExperiment(c.h, c.s, c.t);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure().kind(), c.kind) << frame::FailureMessage(result.failure());
  EXPECT_THROW(result.get(), frame::NumericFailure);
}

constexpr auto kDivisionByZero = frame::FailureKind::DivisionByZero;
constexpr auto kOverflow = frame::FailureKind::Overflow;

// A time that is 0 in single: division by zero, or an overflow for 0 / 0. 2^-150 lies halfway
// between 0 and the smallest single and rounds to the even 0; 0.75·2^-149 rounds up to 2^-149,
// and s / t is then beyond the single range.
const FailureCase kZeroTime[] = {
    {"s_2_t_0", 0, 2, 0, kDivisionByZero},
    {"s_2_t_minus_0", 0, 2, -0.0, kDivisionByZero},
    {"s_2_t_1e_minus_50", 0, 2, 1e-50, kDivisionByZero},
    {"s_1_t_half_smallest_single", 0, 1, 0x1p-150, kDivisionByZero},
    {"s_1_t_three_quarters_smallest_single", 0, 1, 0x1.8p-150, kOverflow},
    {"all_zero", 0, 0, 0, kOverflow},
    {"s_0_t_1e_minus_50", 5, 0, 1e-50, kOverflow},
};
INSTANTIATE_TEST_SUITE_P(ZeroTime, ExperimentFailureTest, testing::ValuesIn(kZeroTime),
                         [](const auto& info) { return std::string(info.param.name); });

// A result beyond the single range, one step after another.
const FailureCase kOutOfRange[] = {
    {"t_beyond_single", 0, 1, 1e39, kOverflow},
    {"t_beyond_single_negative", 0, 1, -1e39, kOverflow},
    {"V0", 0, 1e30, 1e-10, kOverflow},
    {"Vy", 0, 1, 3.5e37, kOverflow},
    {"V", 0, 9e75, 3e37, kOverflow},  // V0 = 3e38 and Vy = 2.94e38 both fit
    {"E0_from_speed", 0, 1e20, 1, kOverflow},
    {"E0_from_height", 4e37, 1, 1, kOverflow},
    {"E_only", 0, 0, 3e18, kOverflow},  // E0 = 0, Vy = V = 2.94e19
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, ExperimentFailureTest, testing::ValuesIn(kOutOfRange),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sidetoss
