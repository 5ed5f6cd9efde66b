#include "frame/core/text_to_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#if !defined(__EMSCRIPTEN__)
#include <fast_float/fast_float.h>
#endif

#include "frame/core/nearest_double.h"
#include "frame/core/numeric_failure.h"

namespace frame {

namespace {

bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text without the characters that are skipped anywhere, in one pass.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (!IsSkipped(c))
      kept.push_back(c);
  }
  return kept;
}

// The digits of "&H..." or "&O..." after the prefix, up to the first that is none in the base (16
// or 8); a whole number of more than 64 bits is an overflow.
double ReadWholeNumber(std::string_view digits, int base) {
  std::uint64_t value = 0;  // also without any digit
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value, base).ec ==
      std::errc::result_out_of_range)
    throw NumericFailure(FailureKind::Overflow);
  // The conversion of a 64-bit whole number rounds to nearest, ties to even.
  return static_cast<double>(value);
}

// The double nearest to digits × 10^exponent (digits without leading or trailing zeros), as
// from_chars gives it: value and error, the value left untouched when it lies beyond the range.
// The conversions give an infinity or zero for those instead of saying so.
std::errc ReadNearestDouble(std::string_view digits, std::int64_t exponent, double& value) {
#if defined(__EMSCRIPTEN__)
  // In the page, a conversion of its own from exact whole numbers: fast_float's table of powers of
  // five would be 10 KB of the page's WebAssembly that deflates to 9, and the C library's strtod
  // brings software long double arithmetic of as much.
  const double nearest = NearestDouble(digits, exponent);
#else
  // On the desktop, Qt sets the C library's locale from the user's, where the point may be ','.
  std::string text(digits);
  text += 'e';
  text += std::to_string(exponent);
  double nearest = 0;
  const fast_float::from_chars_result result =
      fast_float::from_chars(text.data(), text.data() + text.size(), nearest);
  if (result.ec != std::errc())
    return result.ec;
#endif
  if (std::isinf(nearest) || nearest == 0)
    return std::errc::result_out_of_range;
  value = nearest;
  return std::errc();
}

// A decimal exponent this far out lies beyond every double, whatever the digits; clamping the
// exponent there keeps the arithmetic on it from overflowing.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000;

// Reads "[sign] digits [. digits] [E [sign] digits]" from the start of text (no blanks left).
double ReadDecimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // The mantissa's digits, the point left out; pointAt of them lie before the point.
  const std::size_t mantissaStart = i;
  std::size_t digitCount = 0;
  std::size_t pointAt = 0;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digitCount;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
      pointAt = digitCount;
    } else {
      break;
    }
  }
  if (digitCount == 0)
    return 0;
  if (!seenPoint)
    pointAt = digitCount;
  const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);

  // The exponent counts only with at least one digit.
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        if (exponent < kExponentClamp)
          exponent = exponent * 10 + (text[j] - '0');
      }
      if (negativeExponent)
        exponent = -exponent;
    }
  }

  // The significant digits: the mantissa's digits without the point, leading and trailing zeros.
  std::string significant;
  std::size_t leadingZeros = 0;
  bool seenNonZero = false;
  for (const char c : mantissa) {
    if (c == '.')
      continue;
    if (!seenNonZero && c == '0') {
      ++leadingZeros;
      continue;
    }
    seenNonZero = true;
    significant.push_back(c);
  }
  const double signedZero = negative ? -0.0 : 0.0;
  if (significant.empty())
    return signedZero;
  while (significant.back() == '0')
    significant.pop_back();

  // The value is 0.<significant> * 10^point, so its leading digit is that of 10^(point - 1).
  const std::int64_t point =
      static_cast<std::int64_t>(pointAt) - static_cast<std::int64_t>(leadingZeros) + exponent;
  const std::int64_t leadingPower = point - 1;
  // The largest double is about 1.8e308 and half the smallest subnormal about 2.5e-324.
  if (leadingPower > 308)
    throw NumericFailure(FailureKind::Overflow);
  if (leadingPower < -324)
    return signedZero;

  const std::int64_t significantCount = static_cast<std::int64_t>(significant.size());
  double magnitude = 0;
  if (ReadNearestDouble(significant, point - significantCount, magnitude) ==
      std::errc::result_out_of_range) {
    // Either the nearest double is infinite or it is zero; the leading digit tells which.
    if (leadingPower > 0)
      throw NumericFailure(FailureKind::Overflow);
    return signedZero;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

double TextToNumber(std::string_view text) {
  const std::string kept = WithoutBlanks(text);
  const std::string_view number = kept;
  if (number.size() >= 2 && number[0] == '&') {
    if (number[1] == 'H' || number[1] == 'h')
      return ReadWholeNumber(number.substr(2), 16);
    if (number[1] == 'O' || number[1] == 'o')
      return ReadWholeNumber(number.substr(2), 8);
    return 0;
  }
  return ReadDecimal(number);
}

}  // namespace frame
