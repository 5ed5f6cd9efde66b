#include "frame/core/nearest_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <fast_float/fast_float.h>

#include "frame/core/float_bits.h"

namespace frame {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A decimal number as the conversion takes it: value = digits × 10^exponent.
struct Decimal {
  std::string digits;
  std::int64_t exponent = 0;
};

// The exact decimal of whole × 2^power: whole × 2^power itself, or whole × 5^-power × 10^power.
// Every double and every point halfway between two has one.
Decimal ExactDecimal(std::uint64_t whole, int power) {
  // Base 10^9, least significant first.
  std::vector<std::uint32_t> chunks{
      static_cast<std::uint32_t>(whole % 1'000'000'000),
      static_cast<std::uint32_t>(whole / 1'000'000'000 % 1'000'000'000),
      static_cast<std::uint32_t>(whole / 1'000'000'000'000'000'000)};
  const std::uint32_t factor = power >= 0 ? 2 : 5;
  for (int i = 0; i < (power >= 0 ? power : -power); ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& chunk : chunks) {
      const std::uint64_t product = std::uint64_t{chunk} * factor + carry;
      chunk = static_cast<std::uint32_t>(product % 1'000'000'000);
      carry = product / 1'000'000'000;
    }
    if (carry != 0)
      chunks.push_back(static_cast<std::uint32_t>(carry));
  }
  std::string digits;
  for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) {
    char piece[16];
    std::snprintf(piece, sizeof piece, "%09u", static_cast<unsigned>(*chunk));
    digits += piece;
  }
  digits.erase(0, digits.find_first_not_of('0'));
  return {digits, power >= 0 ? 0 : power};
}

// The same number with `places` more digits, plus or minus one in the last of them.
Decimal Nudged(const Decimal& number, int places, int sign) {
  Decimal nudged{number.digits + std::string(places, '0'), number.exponent - places};
  if (sign > 0) {
    nudged.digits.back() = '1';
  } else {
    std::size_t i = nudged.digits.size() - 1;
    for (; nudged.digits[i] == '0'; --i)
      nudged.digits[i] = '9';
    --nudged.digits[i];
  }
  return nudged;
}

std::string Text(const Decimal& number) {
  return number.digits + "e" + std::to_string(number.exponent);
}

double Read(const Decimal& number) {
  return NearestDouble(number.digits, number.exponent);
}

// whole × 2^power for a whole number of at most 53 bits: exact.
double Exact(std::uint64_t whole, int power) {
  return std::ldexp(static_cast<double>(whole), power);
}

TEST(NearestDouble, ReadsTheEdgesOfTheDoubles) {
  const std::uint64_t top = (std::uint64_t{1} << 53) - 1;
  const struct {
    const char* name;
    Decimal number;
    double expected;
  } cases[] = {
      {"one", {"1", 0}, 1},
      {"a tenth", {"1", -1}, 0x1.999999999999ap-4},
      {"a whole number beyond 64 bits",
       {"123456789012345678901234567890", 0},
       0x1.8ee90ff6c373ep+96},
      {"trailing zeros", {"25000", -4}, 2.5},
      {"2^53 + 1 ties to even, down", {"9007199254740993", 0}, 0x1p+53},
      {"2^53 + 3 ties to even, up", {"9007199254740995", 0}, 0x1.0000000000002p+53},
      {"2^53 + 1 and a digit far beyond 800",
       {"9007199254740993" + std::string(3000, '0') + "1", -3001},
       0x1.0000000000001p+53},
      {"2^53 + 1 and only zeros beyond 800",
       {"9007199254740993" + std::string(3000, '0'), -3000},
       0x1p+53},
      {"largest double", ExactDecimal(top, 971), 0x1.fffffffffffffp+1023},
      {"halfway above the largest double", ExactDecimal(2 * top + 1, 970), kInfinity},
      {"just below that halfway", Nudged(ExactDecimal(2 * top + 1, 970), 5, -1),
       0x1.fffffffffffffp+1023},
      {"1e309", {"1", 309}, kInfinity},
      {"a huge exponent", {"1", 99'999'999'999}, kInfinity},
      {"smallest normal", ExactDecimal(1, -1022), 0x1p-1022},
      {"halfway between the largest subnormal and the smallest normal", ExactDecimal(top, -1075),
       0x1p-1022},
      {"just below that halfway", Nudged(ExactDecimal(top, -1075), 3, -1), 0x0.fffffffffffffp-1022},
      {"smallest subnormal", ExactDecimal(1, -1074), 0x1p-1074},
      {"4.9e-324", {"49", -325}, 0x1p-1074},
      {"half the smallest subnormal ties to 0", ExactDecimal(1, -1075), 0},
      {"just above half the smallest subnormal", Nudged(ExactDecimal(1, -1075), 10, 1), 0x1p-1074},
      {"three halves of the smallest subnormal tie up to even", ExactDecimal(3, -1075), 0x1p-1073},
      {"five halves of the smallest subnormal tie down to even", ExactDecimal(5, -1075), 0x1p-1073},
      {"2e-324", {"2", -324}, 0},
      {"1e-400", {"1", -400}, 0},
      {"a huge negative exponent", {"7", -99'999'999'999}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BitsOf(Read(c.number)), BitsOf(c.expected)) << Text(c.number);
  }
}

// For doubles of every exponent, subnormals included, the point halfway to the next double
// above, exactly and a little either side of it: the tie goes to the even one of the two, a
// little above to the upper, a little below to the lower. (The upper neighbour of the largest
// double is infinity.) Also the halfway point's first 17 and 40 digits, as fast_float reads them.
TEST(NearestDouble, AtAndNearEveryHalfway) {
  const std::uint64_t seed = 20270104;
  std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
  std::mt19937_64 random(seed);
  const std::uint64_t hidden = std::uint64_t{1} << 52;
  for (int i = 0; i < 3000; ++i) {
    // A biased exponent from 0 (subnormal) to 2046, and a fraction, now and then an extreme one.
    const int biased = static_cast<int>(random() % 2047);
    std::uint64_t fraction = random() % hidden;
    if (i % 10 == 0)
      fraction = i % 20 == 0 ? 0 : hidden - 1;
    const std::uint64_t whole = biased == 0 ? fraction : hidden + fraction;
    const int power = biased == 0 ? -1074 : biased - 1075;
    const double lower = Exact(whole, power);
    const double upper = std::nextafter(lower, kInfinity);
    const Decimal halfway = ExactDecimal(2 * whole + 1, power - 1);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + HexText(lower) + ": " + Text(halfway));

    ASSERT_EQ(BitsOf(Read(halfway)), BitsOf(whole % 2 == 0 ? lower : upper));
    ASSERT_EQ(BitsOf(Read(Nudged(halfway, 20, 1))), BitsOf(upper));
    ASSERT_EQ(BitsOf(Read(Nudged(halfway, 20, -1))), BitsOf(lower));
    ASSERT_EQ(BitsOf(Read(ExactDecimal(whole, power))), BitsOf(lower));
    for (const std::size_t length : {17, 40}) {
      if (halfway.digits.size() <= length)
        continue;
      const Decimal cut{halfway.digits.substr(0, length),
                        halfway.exponent + static_cast<std::int64_t>(halfway.digits.size()) -
                            static_cast<std::int64_t>(length)};
      const std::string text = Text(cut);
      double expected = 0;
      fast_float::from_chars(text.data(), text.data() + text.size(), expected);
      ASSERT_EQ(BitsOf(Read(cut)), BitsOf(expected)) << text;
    }
  }
}

// Decimal numbers of random digits, from one digit to a thousand, with exponents over the whole
// range and a little beyond it, read as fast_float reads them.
TEST(NearestDouble, ReadsRandomNumbersAsFastFloat) {
  const std::uint64_t seed = 20270105;
  std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
  std::mt19937_64 random(seed);
  for (int i = 0; i < 20000; ++i) {
    const std::size_t length = i % 100 == 0 ? 1 + random() % 1000 : 1 + random() % 25;
    std::string digits(1, static_cast<char>('1' + random() % 9));
    while (digits.size() < length)
      digits += static_cast<char>('0' + random() % 10);
    const std::int64_t leadingPower = static_cast<std::int64_t>(random() % 650) - 330;
    const Decimal number{digits, leadingPower + 1 - static_cast<std::int64_t>(length)};
    const std::string text = Text(number);
    double expected = 0;
    const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_TRUE(result.ec == std::errc() || result.ec == std::errc::result_out_of_range) << text;
    ASSERT_EQ(BitsOf(Read(number)), BitsOf(expected)) << "seed " << seed << ": " << text;
  }
}

}  // namespace
}  // namespace frame
