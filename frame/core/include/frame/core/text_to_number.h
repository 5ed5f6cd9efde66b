#pragma once

#include <string_view>

namespace frame {

// Reads the number at the beginning of a text box's text, as a pupil types it. Never uses the
// C locale: the point is the only decimal separator, whatever the regional settings.
//
// - Blanks, tabs, line feeds and carriage returns are skipped anywhere: "1 2" -> 12, " 2.5" -> 2.5.
// - Then the longest leading number is read: an optional sign, digits with at most one point,
//   and an optional exponent "E" or "e" with an optional sign and digits. An "E" with no digit
//   after it is not part of the number: "1e" -> 1, "1e+" -> 1. A number needs at least one digit
//   before or after the point: ".5" -> 0.5, "5." -> 5, "." -> 0.
// - Anything else ends the number, a comma too: "2,5" -> 2, "0,5" -> 0, "5 м" -> 5.
// - A text with no leading number gives 0: "" -> 0, "abc" -> 0, "-" -> 0.
// - "&H" and "&O" (either case) read a hexadecimal or octal whole number: "&HFF" -> 255,
//   "&o17" -> 15, "&H" with no digit -> 0. Such a number is never negative, takes no sign, point or
//   exponent, and stops at the first character that is not one of its digits: "&H1G" -> 1. Its
//   value is exact up to 2^53 and correctly rounded above; more than 64 bits of digits (leading
//   zeros aside) are an overflow.
// - The digits are converted correctly rounded to the nearest double, ties to even, however many
//   there are, and however large the exponent is written. A value too small for a double becomes
//   a subnormal or a zero of its sign: "4.9e-324" -> 2^-1074, "1e-400" -> 0, "-1e-400" -> -0;
//   "-0" gives -0 too, which the result boxes show as "0".
//
// Throws NumericFailure(Overflow) when the number is beyond the double range (its nearest double
// would be infinite, from about 1.7976931348623158e308 on).
double TextToNumber(std::string_view text);

}  // namespace frame
