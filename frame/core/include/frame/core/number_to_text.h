#pragma once

#include <string>
#include <string_view>

namespace frame {

// The texts a result box shows. The exact binary value is rounded correctly (half to even on the
// exact value) to 7 significant digits for a single and 15 for a double; then
// - no leading blank, a minus sign for a negative value and never for zero: 0.0f and -0.0f -> "0";
// - no grouping, trailing zeros dropped, no separator for a whole value: 20 -> "20", -13 -> "-13";
// - a leading zero below 1: 0.5 -> "0.5";
// - the exponent form "1.234568E+07" (mantissa as above, "E", sign, at least two exponent digits)
//   when the rounded value is 10^7 or more for a single (10^15 or more for a double), or below
//   10^-4: 9999999.0f -> "9999999", 10000000.0f -> "1E+07", 0.0001 -> "0.0001",
//   0.00009999999 -> "9.999999E-05" (single), 1e100 -> "1E+100";
// - the decimal separator is the one handed in, the regional one of the user ("," under Russian
//   settings): 17.55f with "," -> "17,55", also inside the exponent form: "1,5E+07".
// Infinities and NaN, which no lesson shows, read "Infinity", "-Infinity" and "NaN" (either sign).
std::string SingleToText(float value, std::string_view decimalSeparator = ".");
std::string DoubleToText(double value, std::string_view decimalSeparator = ".");

// The text that printing a whole number on a canvas writes: a blank in place of the sign when it
// is not negative, else a minus sign, then the digits, then a blank: 25 -> " 25 ", 0 -> " 0 ",
// -3 -> "-3 ".
std::string WholeNumberPrintText(long long value);

}  // namespace frame
