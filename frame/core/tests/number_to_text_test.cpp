#include "frame/core/number_to_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <fast_float/fast_float.h>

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

// The value of the type nearest to a shown text shows that text again (seven digits cannot tell
// every single apart, so it need not be the value shown) -- except where the text is a power of
// ten and that nearest value lies below it: there the digits belong to the decade beneath, whose
// last digit's unit is ten times smaller, and where the type's spacing is coarser than that, the
// nearest value shows in that decade and comes back unchanged from there. Over every power of ten
// this happens for singles at 1E-38 (subnormal) and 1E+28 only; no double that shows a power of
// ten is affected, not even a subnormal one.
template <typename T>
T NearestTo(const std::string& text) {
  T value{};
  const auto [end, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(error, std::errc()) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return value;
}

template <typename T>
struct RereadCase {
  const char* name;
  T value;
  const char* shown;
  T nearest;  // the value of the type nearest to the shown text
  const char* shownAgain;
};

TEST(SingleToText, NearestSingleOfTheTextShowsItAgain) {
  const RereadCase<float> cases[] = {
      // Powers of ten whose nearest single lies below, in the decade beneath.
      {"above 1E-38, subnormal", 0x1.b38fbcp-127f, "1E-38", 0x1.b38fb8p-127f, "9.999999E-39"},
      {"nearest to 1E-38", 0x1.b38fb8p-127f, "9.999999E-39", 0x1.b38fb8p-127f, "9.999999E-39"},
      {"above 1E+28", 0x1.027e74p+93f, "1E+28", 0x1.027e72p+93f, "9.999999E+27"},
      {"below -1E+28", -0x1.027e74p+93f, "-1E+28", -0x1.027e72p+93f, "-9.999999E+27"},
      // Subnormals near powers of ten that no single shows.
      {"above 1E-40", 0x1.16c3p-133f, "1.000009E-40", 0x1.16c3p-133f, "1.000009E-40"},
      {"nearest to 1E-40", 0x1.16c2p-133f, "9.999946E-41", 0x1.16c2p-133f, "9.999946E-41"},
      {"nearest to 1E-44", 0x1.cp-147f, "9.809089E-45", 0x1.cp-147f, "9.809089E-45"},
      {"smallest subnormal", 0x1p-149f, "1.401298E-45", 0x1p-149f, "1.401298E-45"},
      // Powers of ten whose nearest single shows them.
      {"1E-4, nearest above", 0x1.a36e2ep-14f, "0.0001", 0x1.a36e2ep-14f, "0.0001"},
      {"1E+10, exact", 1e10f, "1E+10", 1e10f, "1E+10"},
      {"2^24, not told apart", 0x1p24f, "1.677722E+07", 16777220.0f, "1.677722E+07"},
  };
  for (const RereadCase<float>& c : cases) {
    EXPECT_EQ(SingleToText(c.value), c.shown) << c.name;
    const float nearest = NearestTo<float>(c.shown);
    EXPECT_EQ(nearest, c.nearest) << c.name;
    EXPECT_EQ(SingleToText(nearest), c.shownAgain) << c.name;
    EXPECT_EQ(SingleToText(NearestTo<float>(c.shownAgain)), c.shownAgain) << c.name;
  }
}

TEST(DoubleToText, NearestDoubleOfTheTextShowsItAgain) {
  const RereadCase<double> cases[] = {
      // Subnormals near powers of ten: no double shows 1E-310, 1E-320 or 1E-323.
      {"above 1E-310", 0x0.012688b70e62cp-1022, "1.00000000000005E-310", 0x0.012688b70e62cp-1022,
       "1.00000000000005E-310"},
      {"nearest to 1E-310", 0x0.012688b70e62bp-1022, "9.99999999999997E-311",
       0x0.012688b70e62bp-1022, "9.99999999999997E-311"},
      {"nearest to 1E-320", 0x0.00000000007e8p-1022, "9.99988867182683E-321",
       0x0.00000000007e8p-1022, "9.99988867182683E-321"},
      {"nearest to 1E-323", 0x0.0000000000002p-1022, "9.88131291682493E-324",
       0x0.0000000000002p-1022, "9.88131291682493E-324"},
      {"smallest subnormal", 0x1p-1074, "4.94065645841247E-324", 0x1p-1074,
       "4.94065645841247E-324"},
      // 1E-308 is subnormal too, and its nearest double shows it.
      {"nearest to 1E-308", 0x0.730d67819e8d2p-1022, "1E-308", 0x0.730d67819e8d2p-1022, "1E-308"},
      {"below 1E-308, not told apart", 0x0.730d67819e8d1p-1022, "9.99999999999999E-309",
       0x0.730d67819e8d0p-1022, "9.99999999999999E-309"},
      {"above 1E-308", 0x0.730d67819e8d3p-1022, "1E-308", 0x0.730d67819e8d2p-1022, "1E-308"},
      {"below 1E+23", 0x1.52d02c7e14af5p+76, "1E+23", 0x1.52d02c7e14af6p+76, "1E+23"},
      {"above 1E+23", 0x1.52d02c7e14af7p+76, "1E+23", 0x1.52d02c7e14af6p+76, "1E+23"},
  };
  for (const RereadCase<double>& c : cases) {
    EXPECT_EQ(DoubleToText(c.value), c.shown) << c.name;
    const double nearest = NearestTo<double>(c.shown);
    EXPECT_EQ(nearest, c.nearest) << c.name;
    EXPECT_EQ(DoubleToText(nearest), c.shownAgain) << c.name;
    EXPECT_EQ(DoubleToText(NearestTo<double>(c.shownAgain)), c.shownAgain) << c.name;
  }
}

// Every power of ten of both types: those shown by some value whose nearest value shows otherwise.
template <typename T, typename ToText>
std::vector<int> PowersOfTenShownByAValueButNotByTheirNearest(int lowest, int highest,
                                                              ToText toText) {
  std::vector<int> found;
  for (int exponent = lowest; exponent <= highest; ++exponent) {
    const std::string power = "1E" + std::to_string(exponent);
    const double decimal = NearestTo<double>(power);
    const T nearest = NearestTo<T>(power);
    const auto showsThePower = [&](T value) {
      return NearestTo<double>(toText(value, ".")) == decimal;
    };
    const T above = std::nextafter(nearest, std::numeric_limits<T>::infinity());
    const T below = std::nextafter(nearest, T(0));
    if (nearest != 0 && !showsThePower(nearest) && (showsThePower(above) || showsThePower(below)))
      found.push_back(exponent);
  }
  return found;
}

TEST(ResultTexts, OnlyTwoPowersOfTenComeBackAsTheDecadeBeneath) {
  EXPECT_EQ(PowersOfTenShownByAValueButNotByTheirNearest<float>(-45, 38, SingleToText),
            (std::vector<int>{-38, 28}));
  EXPECT_EQ(PowersOfTenShownByAValueButNotByTheirNearest<double>(-323, 308, DoubleToText),
            std::vector<int>{});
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
