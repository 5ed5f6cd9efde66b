#include "frame/core/number_to_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

#include <fmt/format.h>

namespace frame {

namespace {

// A finite non-zero value rounded to a number of significant digits: digits[0].digits[1...] times
// 10^exponent, the digits without trailing zeros.
struct RoundedDecimal {
  std::string digits;
  int exponent = 0;
};

// fmt's exponent form with a precision rounds the exact binary value correctly, ties to even,
// whatever the C locale says. Its digits are taken from fmt's own float formatter, the one
// fmt::format("{:.{}e}") calls: formatting through fmt's format_to would bring in its hexadecimal
// form, which goes through the C library's snprintf (about 9 KB of the pages' WebAssembly).
template <typename T>
RoundedDecimal RoundToDigits(T magnitude, int significantDigits) {
  fmt::basic_memory_buffer<char, 64> buffer;
  fmt::detail::float_specs specs{};
  specs.format = fmt::detail::float_format::exp;
  specs.binary32 = std::is_same_v<T, float>;
  // The digits without trailing zeros, and the power of ten of the last of them.
  const int lastPower =
      fmt::detail::format_float(static_cast<double>(magnitude), significantDigits, specs, buffer);
  RoundedDecimal rounded;
  rounded.digits.assign(buffer.data(), buffer.size());
  rounded.exponent = lastPower + static_cast<int>(rounded.digits.size()) - 1;
  return rounded;
}

// The rounded value in fixed form: 17.55, 0.0012, 9999999.
std::string FixedForm(const RoundedDecimal& rounded, std::string_view separator) {
  const std::string& digits = rounded.digits;
  std::string text;
  if (rounded.exponent < 0) {
    text.push_back('0');  // (assigning "0" trips a false -Wrestrict of GCC 12 at -O3)
    text += separator;
    text.append(static_cast<std::size_t>(-rounded.exponent - 1), '0');
    text += digits;
    return text;
  }
  const std::size_t wholeCount = static_cast<std::size_t>(rounded.exponent) + 1;
  if (digits.size() <= wholeCount) {
    text = digits;
    text.append(wholeCount - digits.size(), '0');
    return text;
  }
  text = digits.substr(0, wholeCount);
  text += separator;
  text += digits.substr(wholeCount);
  return text;
}

// The rounded value in exponent form: 1.234568E+07, 1E+100, 9.999999E-05.
std::string ExponentForm(const RoundedDecimal& rounded, std::string_view separator) {
  std::string text = rounded.digits.substr(0, 1);
  if (rounded.digits.size() > 1) {
    text += separator;
    text += rounded.digits.substr(1);
  }
  text += rounded.exponent < 0 ? "E-" : "E+";
  const int power = std::abs(rounded.exponent);
  if (power < 10)
    text += '0';
  text += std::to_string(power);
  return text;
}

// fixedBelow: the power of ten from which on the exponent form is used.
template <typename T>
std::string ToText(T value, int significantDigits, int fixedBelow, std::string_view separator) {
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0)
    return "0";  // either sign

  const RoundedDecimal rounded = RoundToDigits(std::fabs(value), significantDigits);
  std::string text = value < 0 ? "-" : "";
  if (rounded.exponent < -4 || rounded.exponent >= fixedBelow) {
    text += ExponentForm(rounded, separator);
  } else {
    text += FixedForm(rounded, separator);
  }
  return text;
}

}  // namespace

std::string SingleToText(float value, std::string_view decimalSeparator) {
  return ToText(value, 7, 7, decimalSeparator);
}

std::string DoubleToText(double value, std::string_view decimalSeparator) {
  return ToText(value, 15, 15, decimalSeparator);
}

std::string WholeNumberPrintText(long long value) {
  std::array<char, 24> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)error;  // the buffer holds any long long
  std::string text = value < 0 ? "" : " ";
  text.append(buffer.data(), end);
  text += ' ';
  return text;
}

}  // namespace frame
