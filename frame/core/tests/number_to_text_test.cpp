#include "frame/core/number_to_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace frame {
namespace {

struct SingleCase {
  const char* name;
  float value;
  const char* separator;
  const char* expected;
};

struct DoubleCase {
  const char* name;
  double value;
  const char* separator;
  const char* expected;
};

TEST(SingleToText, RoundsToSevenDigits) {
  const SingleCase cases[] = {
      {"17.549999237060547", 0x1.18ccccp+4f, ".", "17.55"},
      {"9.85088825", 0x1.3b3a7ap+3f, ".", "9.850888"},
      {"whole", 20.0f, ".", "20"},
      {"negative whole", -13.0f, ".", "-13"},
      {"zero", 0.0f, ".", "0"},
      {"negative zero", -0.0f, ".", "0"},
      {"half", 0.5f, ".", "0.5"},
      {"negative fraction", -0.25f, ".", "-0.25"},
      {"trailing zeros of a whole value", 1234000.0f, ".", "1234000"},
      {"leading zeros of a fraction", 0x1.3a92a4p-10f, ".", "0.0012"},
      // 1.000000476837158203125: its shortest text 1.0000005 would wrongly round up.
      {"just below a tie", 0x1.000008p+0f, ".", "1"},
      {"just above a tie", 0x1.00000ap+0f, ".", "1.000001"},
      // Exact ties, to even.
      {"tie 1234567.5 goes up", 1234567.5f, ".", "1234568"},
      {"tie 1234568.5 goes down", 1234568.5f, ".", "1234568"},
      {"tie 12345665 goes down", 12345665.0f, ".", "1.234566E+07"},
      {"tie 12345675 goes up", 12345675.0f, ".", "1.234568E+07"},
      // Where the exponent form begins, decided on the rounded value.
      {"largest fixed", 9999999.0f, ".", "9999999"},
      {"10^7", 10000000.0f, ".", "1E+07"},
      {"mantissa digits", 12345678.0f, ".", "1.234568E+07"},
      {"negative exponent form", -15000000.0f, ".", "-1.5E+07"},
      // 1e-4f is 0.0000999999974737875..., which rounds to 0.0001.
      {"1e-4 rounds up to fixed", 0x1.a36e2ep-14f, ".", "0.0001"},
      {"just below 10^-4", 0x1.a36e2cp-14f, ".", "9.999999E-05"},
      {"largest single", 0x1.fffffep+127f, ".", "3.402823E+38"},
      {"smallest subnormal", 0x1p-149f, ".", "1.401298E-45"},
      // The separator handed in, also multi-byte.
      {"comma", 0x1.18ccccp+4f, ",", "17,55"},
      {"comma, 9.850888", 0x1.3b3a7ap+3f, ",", "9,850888"},
      {"comma in the exponent form", 15000000.0f, ",", "1,5E+07"},
      {"comma, whole", 20.0f, ",", "20"},
      {"Arabic separator", 0x1.18ccccp+4f, "\u066b", "17\u066b55"},
      {"Arabic separator, small", 0x1.a36e2cp-14f, "\u066b", "9\u066b999999E-05"},
      // Never shown by a lesson.
      {"infinity", std::numeric_limits<float>::infinity(), ".", "Infinity"},
      {"minus infinity", -std::numeric_limits<float>::infinity(), ".", "-Infinity"},
      {"NaN", std::numeric_limits<float>::quiet_NaN(), ".", "NaN"},
  };
  for (const SingleCase& c : cases) {
    EXPECT_EQ(SingleToText(c.value, c.separator), c.expected) << c.name;
  }
}

TEST(DoubleToText, RoundsToFifteenDigits) {
  const DoubleCase cases[] = {
      {"20 - 10 * 0.46", 0x1.eccccccccccccp+3, ".", "15.4"},
      {"comma, 20 - 10 * 0.46", 0x1.eccccccccccccp+3, ",", "15,4"},
      {"0.1", 0x1.999999999999ap-4, ".", "0.1"},
      {"whole", 20.0, ".", "20"},
      {"negative whole", -13.0, ".", "-13"},
      {"negative zero", -0.0, ".", "0"},
      {"half", 0.5, ".", "0.5"},
      {"sixteen nines", 0x1.1c37937e07fffp+53, ".", "1E+16"},
      // Exact ties, to even.
      {"tie ...345.5 goes up", 123456789012345.5, ".", "123456789012346"},
      {"tie ...344.5 goes down", 123456789012344.5, ".", "123456789012344"},
      // Where the exponent form begins, decided on the rounded value.
      {"largest fixed", 999999999999999.0, ".", "999999999999999"},
      {"rounds up to 10^15", 0x1.c6bf52633ffffp+49, ".", "1E+15"},
      {"10^15", 1e15, ".", "1E+15"},
      {"10^-4", 0x1.a36e2eb1c432dp-14, ".", "0.0001"},
      {"just below 10^-4, rounds up", 0x1.a36e2eb1c432cp-14, ".", "0.0001"},
      {"below 10^-4", 0x1.a36e2eb1c4325p-14, ".", "9.99999999999999E-05"},
      {"three exponent digits", 1e100, ".", "1E+100"},
      {"negative three exponent digits", -1.5e-300, ",", "-1,5E-300"},
      {"largest double", 0x1.fffffffffffffp+1023, ".", "1.79769313486232E+308"},
      {"smallest subnormal", 0x1p-1074, ".", "4.94065645841247E-324"},
      {"infinity", std::numeric_limits<double>::infinity(), ".", "Infinity"},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), ".", "NaN"},
  };
  for (const DoubleCase& c : cases) {
    EXPECT_EQ(DoubleToText(c.value, c.separator), c.expected) << c.name;
  }
}

TEST(WholeNumberPrintText, BlankForTheSignAndAfter) {
  const struct {
    long long value;
    const char* expected;
  } cases[] = {
      {25, " 25 "},
      {20, " 20 "},
      {0, " 0 "},
      {-3, "-3 "},
      {std::numeric_limits<long long>::min(), "-9223372036854775808 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WholeNumberPrintText(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace frame
