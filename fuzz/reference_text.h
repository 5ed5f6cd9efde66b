#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// The text a result box shows for a finite value, found independently of SingleToText and
// DoubleToText: the C library's printf gives the significant digits (it rounds the exact binary
// value, ties to even), and the layout follows the result boxes' rules: "0" for either zero; a
// minus sign for a negative value; trailing zeros dropped; the exponent form "d.dddE+XX" when the
// rounded value is 10^significantDigits or more, or below 10^-4; the separator handed in.
std::string ReferenceText(double value, int significantDigits, std::string_view separator);

}  // namespace fuzz
