/*
 * Checks that RoundToSingle gives the float nearest to a double, ties going to the even mantissa,
 * and that CheckDouble passes a finite double on unchanged. Both hand back a Checked value, which
 * is asked ok() before get() or failure() is read. The tables keep just inside and just outside
 * the limits, so an error of one last bit shows.
 */
#include "frame/core/single_rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "frame/core/float_bits.h"

namespace frame {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 2^128 - 2^103: halfway between the largest single and 2^128; the tie goes to 2^128.
constexpr double kOverflowTie = 0x1.ffffffp+127;

// Next to 1 floats lie 2^-23 apart, so 1 + 2^-24 is a tie and falls to 1, whose mantissa is even.
// 1 + 3 * 2^-24 lies between 1 + 2^-23 (odd) and 1 + 2^-22 (even) and rises to the latter.
TEST(RoundToSingle, RoundsToNearestTiesToEven) {
  const struct {
    const char* name;
    double value;
    float expected;
  } cases[] = {
      {"exact", 17.5, 17.5f},
      {"1 + 2^-24 ties down to even", 0x1.000001p+0, 1.0f},
      {"1 + 3 * 2^-24 ties up to even", 0x1.000003p+0, 0x1.000004p+0f},
      {"just above a tie", 0x1.0000010000001p+0, 0x1.000002p+0f},
      {"0.1", 0.1, 0x1.99999ap-4f},
      {"just below the overflow tie", 0x1.fffffefffffffp+127, 0x1.fffffep+127f},
      {"just above minus the overflow tie", -0x1.fffffefffffffp+127, -0x1.fffffep+127f},
      {"smallest subnormal", 0x1p-149, 0x1p-149f},
      {"half the smallest subnormal ties to zero", 0x1p-150, 0.0f},
      {"just above half the smallest subnormal", 0x1.0000000000001p-150, 0x1p-149f},
      {"far below the smallest subnormal", 1e-300, 0.0f},
      {"negative underflow keeps its sign", -1e-300, -0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Checked<float> rounded = RoundToSingle(c.value);
    // Must hold before the next line, as get() throws on a failed value.
    ASSERT_TRUE(rounded.ok());
    // Bits, because == takes -0.0f for 0.0f and would miss a lost sign.
    EXPECT_EQ(BitsOf(rounded.get()), BitsOf(c.expected)) << std::hexfloat << rounded.get();
  }
}

TEST(RoundToSingle, NearestSingleInfiniteIsAnOverflow) {
  const struct {
    const char* name;
    double value;
  } cases[] = {
      {"the overflow tie", kOverflowTie},
      {"minus the overflow tie", -kOverflowTie},
      {"2^128", 0x1p+128},
      {"largest double", 0x1.fffffffffffffp+1023},
      {"infinity", kInfinity},
      {"minus infinity", -kInfinity},
      {"NaN", kNaN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Checked<float> rounded = RoundToSingle(c.value);
    ASSERT_FALSE(rounded.ok());
    // NaN and the infinities are reported as Overflow too, with no kind of their own.
    EXPECT_EQ(rounded.failure().kind(), FailureKind::Overflow);
    EXPECT_THROW(rounded.get(), NumericFailure);
  }
}

TEST(CheckDouble, OnlyFiniteValuesPass) {
  EXPECT_EQ(CheckDouble(0x1.fffffffffffffp+1023).get(), 0x1.fffffffffffffp+1023);
  EXPECT_EQ(CheckDouble(0x1p-1074).get(), 0x1p-1074);
  for (const double value : {kInfinity, -kInfinity, kNaN}) {
    const Checked<double> checked = CheckDouble(value);
    ASSERT_FALSE(checked.ok()) << value;
    EXPECT_EQ(checked.failure().kind(), FailureKind::Overflow);
  }
}

}  // namespace
}  // namespace frame
