#include "uptoss/throw_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "frame/core/float_bits.h"

namespace uptoss {
namespace {

// An expected result of one field: its exact value, or std::nullopt for an overflow.
using ExpectedSingle = std::optional<float>;
using ExpectedDouble = std::optional<double>;
constexpr std::nullopt_t kOverflow = std::nullopt;

template <typename T>
std::string Describe(const frame::Checked<T>& actual) {
  if (actual.ok())
    return frame::HexText(actual.get());
  return actual.failure().kind() == frame::FailureKind::Overflow ? "an overflow"
                                                                 : "a division by zero";
}

// The same value bit for bit (so 0 and -0 differ), or an overflow where one is expected.
template <typename T>
testing::AssertionResult Matches(const frame::Checked<T>& actual,
                                 const std::optional<T>& expected) {
  if (!expected) {
    if (!actual.ok() && actual.failure().kind() == frame::FailureKind::Overflow) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "expected an overflow, got " << Describe(actual);
  }
  if (actual.ok() && frame::BitsOf(actual.get()) == frame::BitsOf(*expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << "expected " << frame::HexText(*expected) << ", got " << Describe(actual);
}

struct ThrowCase {
  const char* name;
  double V0;
  double t;
  ExpectedSingle H;
  ExpectedDouble V;
  ExpectedSingle Ek;
  ExpectedSingle Ep;
  ExpectedSingle E;
};

void PrintTo(const ThrowCase& c, std::ostream* os) {
  *os << c.name;
}

class ThrowModelTest : public testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowModelTest, GivesEveryValueOrItsOverflow) {
  const ThrowCase& c = GetParam();
  const ThrowState state = ComputeThrow(c.V0, c.t);
  EXPECT_TRUE(Matches(state.H, c.H)) << "H";
  EXPECT_TRUE(Matches(state.V, c.V)) << "V";
  EXPECT_TRUE(Matches(state.Ek, c.Ek)) << "Ek";
  EXPECT_TRUE(Matches(state.Ep, c.Ep)) << "Ep";
  EXPECT_TRUE(Matches(state.E, c.E)) << "E";
}

// V0 = 20 m/s, the window's preset: up, the top at t = 2, the landing at t = 4, then past it
// (H and Ep negative, Ek above E) and before the throw. Every value here is exact.
const ThrowCase kPresetSpeed[] = {
    {"t_0", 20, 0, 0, 20, 200, 0, 200},       {"t_0_5", 20, 0.5, 8.75, 15, 112.5, 87.5, 200},
    {"t_1", 20, 1, 15, 10, 50, 150, 200},     {"t_1_5", 20, 1.5, 18.75, 5, 12.5, 187.5, 200},
    {"t_2", 20, 2, 20, 0, 0, 200, 200},       {"t_2_5", 20, 2.5, 18.75, -5, 12.5, 187.5, 200},
    {"t_3", 20, 3, 15, -10, 50, 150, 200},    {"t_3_5", 20, 3.5, 8.75, -15, 112.5, 87.5, 200},
    {"t_4", 20, 4, 0, -20, 200, 0, 200},      {"t_4_5", 20, 4.5, -11.25, -25, 312.5, -112.5, 200},
    {"t_5", 20, 5, -25, -30, 450, -250, 200}, {"t_minus_1", 20, -1, -25, 30, 450, -250, 200},
};
INSTANTIATE_TEST_SUITE_P(PresetSpeed, ThrowModelTest, testing::ValuesIn(kPresetSpeed),
                         [](const auto& info) { return std::string(info.param.name); });

// Times that are not exact in binary: H is the single nearest to the double p1 - p4 (17.07004875…
// for t = 1.2345), V keeps all the bits of a double (7.655000000000001), and Ep is the loss of
// kinetic energy, not g·H (which would be 0x1.5566a8p+7 for t = 1.2345). For t = 3.3 the double
// p1 - p4 is 11.550000000000004, for t = 0.7 the double nearest 11.55; both round to one single.
const ThrowCase kInexactTimes[] = {
    {"t_1_2345", 20, 1.2345, 0x1.111eecp+4f, 0x1.e9eb851eb8520p+2, 0x1.d4cacep+4f, 0x1.5566a6p+7f,
     200},
    {"t_0_123456789", 20, 0.123456789, 0x1.324b76p+1f, 0x1.2c3f35bd7c21ep+4, 0x1.602436p+7f,
     0x1.7ede54p+4f, 200},
    {"t_3_3", 20, 3.3, 0x1.71999ap+3f, -13, 84.5, 115.5, 200},
    {"t_0_7", 20, 0.7, 0x1.71999ap+3f, 13, 84.5, 115.5, 200},
    {"negative_zero_time", 20, -0.0, -0.0f, 20, 200, 0, 200},
};
INSTANTIATE_TEST_SUITE_P(InexactTimes, ThrowModelTest, testing::ValuesIn(kInexactTimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Other initial speeds: none (what a text that is no number gives), and one whose top lies above
// the picture.
const ThrowCase kOtherSpeeds[] = {
    {"V0_0_t_1", 0, 1, -5, -10, 50, -50, 0},
    {"V0_25_t_2_5", 25, 2.5, 31.25, 0, 0, 312.5, 312.5},
};
INSTANTIATE_TEST_SUITE_P(OtherSpeeds, ThrowModelTest, testing::ValuesIn(kOtherSpeeds),
                         [](const auto& info) { return std::string(info.param.name); });

// Each value leaves its range on its own; the others are still given. The energies leave the
// single range once |V| or |V0| passes sqrt(2·FLT_MAX) ≈ 2.6087635e19.
const ThrowCase kOutOfRange[] = {
    // E = 3.38e38 is just inside the single range, 3.645e38 just outside.
    {"energies_at_the_edge", 2.6e19, 0, 0, 0x1.68d28e3f00280p+64, 0x1.fc90dep+127f, 0,
     0x1.fc90dep+127f},
    {"energies_past_the_edge", 2.7e19, 0, 0, 0x1.76b344f2a78c0p+64, kOverflow, 0, kOverflow},
    // H and V are ordinary, Ek and E are not; Ep, their difference in double, is 0.
    {"huge_speed", 1e20, 1, 0x1.5af1d8p+66f, 0x1.5af1d78b58c40p+66, kOverflow, 0, kOverflow},
    {"huge_speed_tiny_time", 1e20, 1e-20, 1, 0x1.5af1d78b58c40p+66, kOverflow, 0, kOverflow},
    // H ≈ -5e38 is beyond the single range while V = -1e20 is fine; E does not depend on t.
    {"huge_time", 20, 1e19, kOverflow, -0x1.5af1d78b58c40p+66, kOverflow, kOverflow, 200},
    // p1 and p4 are both infinite in double, so H is no number at all.
    {"double_range_left_by_H", 1e300, 1e300, kOverflow, -0x1.ae0c419008450p+999, kOverflow,
     kOverflow, kOverflow},
    // V0 - g·t itself leaves the double range.
    {"double_range_left_by_V", -1.7e308, 1e307, kOverflow, kOverflow, kOverflow, kOverflow,
     kOverflow},
};
INSTANTIATE_TEST_SUITE_P(Overflow, ThrowModelTest, testing::ValuesIn(kOutOfRange),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uptoss
