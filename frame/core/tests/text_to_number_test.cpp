/*
 * Checks TextToNumber from four sides: tables of short texts with the double each must give, texts
 * whose value overflows, megabyte-long texts, and thousands of seeded texts compared with
 * fast_float. The tables that expect a value go through ExpectReads, which compares bit patterns.
 * Overflow is expected as a thrown NumericFailure, whereas text that holds no number reads as 0
 * and throws nothing. The tests share only constants, so they can run in any order.
 */
#include "frame/core/text_to_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>

#include "frame/core/float_bits.h"
#include "frame/core/numeric_failure.h"

namespace frame {
namespace {

struct TextCase {
  const char* name;
  std::string text;
  // Written as a hexadecimal literal where the last bit matters, so that the expectation doesn't
  // itself depend on a decimal conversion.
  double expected;
};

// Bit patterns, so that -0 differs from 0 and no last bit can hide.
void ExpectReads(const TextCase& c) {
  // Every case fails at the same source line, so the trace is what tells which row it was.
  SCOPED_TRACE(c.name);
  const double value = TextToNumber(c.text);
  // std::hexfloat stays set on the stream: the value read appears in decimal and in hexadecimal,
  // the expected one in hexadecimal only.
  EXPECT_EQ(BitsOf(value), BitsOf(c.expected))
      << "read " << value << " (" << std::hexfloat << value << "), expected " << c.expected;
}

// 2^1024 - 2^970, halfway between the largest double and 2^1024.
const std::string kHalfwayAboveMax =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977"
    "587207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845"
    "817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711559"
    "699508093042880177904174497792";
// All 53 significant bits set at the top exponent: 2^1024 - 2^971. The tie above lies half a step,
// 2^970, higher.
constexpr double kMax = 0x1.fffffffffffffp+1023;

TEST(TextToNumber, ReadsTheLeadingNumberAsPupilsTypeIt) {
  // Blanks, tabs and line ends count for nothing wherever they stand, so "\t1\r\n2\n.\t5" is read
  // as "12.5". The first character that cannot continue the number ends it, and what was read so
  // far is the result. An E belongs to the number only if digits follow, directly or after a sign:
  // "1e+" is 1. A zero mantissa stays zero whatever its exponent, instead of overflowing.
  const TextCase cases[] = {
      {"whole", "20", 20},
      {"after blanks", "  2.5", 2.5},
      {"blanks inside", "1 2", 12},
      {"tabs, CR and LF anywhere", "\t1\r\n2\n.\t5", 12.5},
      {"blank inside the exponent", "1 e 3", 1000},
      {"blank after the sign", "- 3", -3},
      {"comma ends it", "2,5", 2},
      {"comma after zero", "0,5", 0},
      {"comma as grouping", "1,000", 1},
      {"empty", "", 0},
      {"only blanks", " \t\r\n", 0},
      {"letters", "abc", 0},
      {"negative", "-3", -3},
      {"plus sign", "+7", 7},
      {"no leading digit", ".5", 0.5},
      {"no trailing digit", "5.", 5},
      {"lone point", ".", 0},
      {"lone sign", "-", 0},
      {"sign and point", "-.", 0},
      {"two signs", "--3", 0},
      {"second point ends it", "1.2.3", 1.2},
      {"exponent", "1e3", 1000},
      {"capital exponent", "2.5E-1", 0.25},
      {"signed fraction and exponent", "+.5e-1", 0.05},
      {"E without digits", "1e", 1},
      {"E and sign without digits", "1e+", 1},
      {"E and minus without digits", "2E-x", 2},
      {"point in the exponent ends it", "1e3.5", 1000},
      {"unit after the number", "5 м", 5},
      {"negative zero", "-0", -0.0},
      {"zero with a huge exponent", "0e99999999999999999999", 0},
      {"not C's hexadecimal", "0x10", 0},
      {"not an infinity", "inf", 0},
      {"not a NaN", "nan", 0},
  };
  for (const TextCase& c : cases)
    ExpectReads(c);
}

TEST(TextToNumber, ReadsHexadecimalAndOctalWholeNumbers) {
  // Values up to 2^64 - 1 are accepted and then rounded to a double, so sixteen F digits give 2^64
  // itself. The limit is on the value, not on the number of digits, as the row of leading zeros
  // shows.
  const TextCase cases[] = {
      {"&H", "&HFF", 255},
      {"&h lower case", "&hff", 255},
      {"&O", "&O17", 15},
      {"&o lower case", "&o17", 15},
      {"blanks inside the prefix", "& H F F", 255},
      {"no digit", "&H", 0},
      {"stops at a non-digit", "&H1G", 1},
      {"8 is no octal digit", "&O18", 1},
      {"no sign after the prefix", "&H-1", 0},
      {"no sign before it", "-&H10", 0},
      {"no point", "&H1.8", 1},
      {"other letter", "&X1", 0},
      {"lone ampersand", "&", 0},
      {"leading zeros are free", "&H00000000000000000000000001", 1},
      {"2^53 + 1 ties to even, down", "&H20000000000001", 0x1p+53},
      {"2^53 + 3 ties to even, up", "&H20000000000003", 0x1.0000000000002p+53},
      {"64 bits of hexadecimal", "&HFFFFFFFFFFFFFFFF", 0x1p+64},
      {"64 bits of octal", "&O1777777777777777777777", 0x1p+64},
  };
  for (const TextCase& c : cases)
    ExpectReads(c);
}

TEST(TextToNumber, RoundsCorrectlyHoweverManyDigits) {
  // Digits far behind the point can decide the rounding. In the 3000-digit row the exponent -3001
  // puts the point right after 9007199254740993, which leaves 2^53 + 1 plus 1e-3001: no longer a
  // tie, so it goes up to 2^53 + 2. In the last row the tie's final digit 2 becomes
  // 1.999999999999, just under the tie, so the result stays finite.
  const TextCase cases[] = {
      {"0.1", "0.1", 0x1.999999999999ap-4},
      {"2^53 + 1 ties to even, down", "9007199254740993", 0x1p+53},
      {"2^53 + 3 ties to even, up", "9007199254740995", 0x1.0000000000002p+53},
      {"just above the tie, 3000 digits later",
       "9007199254740993" + std::string(3000, '0') + "1e-3001", 0x1.0000000000001p+53},
      {"many leading zeros", "0." + std::string(300, '0') + "1", 1e-301},
      {"many trailing zeros", "1" + std::string(5000, '0') + "e-5000", 1},
      {"leading zeros and exponent", "0." + std::string(400, '0') + "1e400", 0x1.999999999999ap-4},
      {"largest double", "1.7976931348623158e308", kMax},
      {"largest double, negative", "-1.7976931348623158e308", -kMax},
      {"just below the overflow tie",
       kHalfwayAboveMax.substr(0, kHalfwayAboveMax.size() - 1) + "1.999999999999", kMax},
  };
  for (const TextCase& c : cases)
    ExpectReads(c);
}

TEST(TextToNumber, UnderflowGivesSubnormalOrSignedZero) {
  // The smallest subnormal is 2^-1074 and half of it is about 2.47032822920623272e-324, so the two
  // 17-digit rows lie on either side of that tie. 1e-320 is 2024 steps of 2^-1074, 0x7e8. A result
  // that vanishes keeps its sign and is no failure.
  const TextCase cases[] = {
      {"subnormal", "1e-320", 0x0.00000000007e8p-1022},
      {"smallest subnormal", "4.9e-324", 0x1p-1074},
      {"just above half the smallest", "2.4703282292062328e-324", 0x1p-1074},
      {"just below half the smallest", "2.4703282292062327e-324", 0},
      {"below half the smallest", "2e-324", 0},
      {"below half the smallest, negative", "-2e-324", -0.0},
      {"far below", "1e-400", 0},
      {"far below, negative", "-1e-400", -0.0},
      {"thousands of zeros", "0." + std::string(5000, '0') + "1", 0},
      {"huge negative exponent", "-7e-99999999999999999999999", -0.0},
  };
  for (const TextCase& c : cases)
    ExpectReads(c);
}

TEST(TextToNumber, BeyondTheDoubleRangeIsAnOverflow) {
  // The range is judged on the whole value, not on mantissa or exponent alone: 1000 zeros after
  // the point make the mantissa 1e-1001, and with e1310 the value is 1e309. Both 65-bit rows are
  // exactly 2^64, one more than the largest prefixed number accepted.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"1e309", "1e309"},
      {"negative", "-1e309"},
      {"401 digits", "1" + std::string(400, '0')},
      {"just above the largest double", "1.7976931348623159e308"},
      {"the tie above the largest double goes up", kHalfwayAboveMax},
      {"huge exponent", "1e99999999999999999999999"},
      {"tiny mantissa, huge exponent", "0." + std::string(1000, '0') + "1e1310"},
      {"65 bits of hexadecimal", "&H10000000000000000"},
      {"65 bits of octal", "&O2000000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      const double value = TextToNumber(c.text);
      // Reached only when nothing was thrown. An exception of another type passes the catch below,
      // and the test framework reports it as a failure.
      ADD_FAILURE() << "no overflow, read " << value;
    } catch (const NumericFailure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
  }
}

TEST(TextToNumber, MegabyteTexts) {
  const std::size_t megabyte = 1 << 20;
  EXPECT_EQ(TextToNumber(std::string(megabyte, ' ') + "2.5"), 2.5);
  EXPECT_EQ(TextToNumber(std::string(megabyte, '\n') + "-3" + std::string(megabyte, '\t')), -3);
  // A million threes still fall short of 1/3, but by far less than half a step, so the double
  // nearest to 1/3 is expected.
  EXPECT_EQ(TextToNumber("0." + std::string(megabyte, '3')), 0x1.5555555555555p-2);
  EXPECT_EQ(TextToNumber("7" + std::string(megabyte, 'x')), 7);
  EXPECT_THROW(TextToNumber(std::string(megabyte, '9')), NumericFailure);
}

// The halfway points between neighbouring doubles from 2^53 to 2^64, whole numbers, and texts just
// either side of them, where a conversion that rounds from too few digits goes wrong: read as
// fast_float reads them (in the page the conversion is the C library's, so this holds the two to
// the same doubles).
TEST(TextToNumber, AtAndNearHalfwayAsFastFloatReadsIt) {
  // The standard fixes the output of mt19937_64, and the draws below use plain remainders instead
  // of a library distribution, so the seed gives the same texts with any standard library.
  const std::uint64_t seed = 20270104;
  std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
  std::mt19937_64 random(seed);
  const std::string tails[] = {"", ".5", ".0000000000000000000000000000001",
                               ".9999999999999999999999999999999"};
  for (int i = 0; i < 3000; ++i) {
    // From 53 to 63. At 52 the step between doubles would be 1 and its half no whole number; at 63
    // the largest middle is 2^64 - 1024, which still fits in 64 bits.
    const int exponent =
        53 + static_cast<int>(random() % 11);  // low in [2^exponent, 2^(exponent+1))
    // The distance between neighbouring doubles in this range: 2 at exponent 53, 2048 at 63.
    const std::uint64_t ulp = std::uint64_t{1} << (exponent - 52);
    const std::uint64_t low =
        (std::uint64_t{1} << exponent) + (random() % (std::uint64_t{1} << 52)) * ulp;
    const std::uint64_t middle = low + ulp / 2;
    // The middle alone is an exact tie and with any other tail lies above it; middle - 1 stays
    // below the tie even with the tail of nines.
    for (const std::uint64_t whole : {middle, middle - 1}) {
      for (const std::string& tail : tails) {
        const std::string text = std::to_string(whole) + tail;
        double expected = 0;
        // ASSERT, since expected means nothing if the reference conversion failed; it ends the
        // test at the first such text.
        ASSERT_EQ(fast_float::from_chars(text.data(), text.data() + text.size(), expected).ec,
                  std::errc())
            << text;
        ASSERT_EQ(BitsOf(TextToNumber(text)), BitsOf(expected)) << "seed " << seed << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace frame
