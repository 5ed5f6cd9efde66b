#pragma once

#include <string_view>

namespace fuzz {

// Checks the text a result box shows for a finite value of the model, shown with the given
// decimal separator, and aborts the fuzzer when it is wrong:
// - it is the value's reference text (ReferenceText: 7 significant digits for a single, 15 for a
//   double, correctly rounded, laid out by the result boxes' rules);
// - read back with TextToNumber once the separator is turned into a point, it gives the decimal it
//   shows, correctly rounded to a double. Only a double shown from the top of the double range,
//   such as "1.79769313486232E+308", reads back as an overflow, and it must;
// - the value of the model's type nearest to that decimal shows as the same text again, with one
//   exception. (It need not be the value itself: seven digits cannot tell every single apart, nor
//   fifteen every double: 2^24 shows as "1.677722E+07", whose nearest single is 16777220.)
//
// Why the text comes back: the value lies within half a unit of the last shown digit of the
// decimal, and the nearest value of the type lies at least as close, so it rounds to the same
// digits. The exception is a power of ten, 10^E: below it the digits belong to the decade beneath,
// whose last digit's unit is ten times smaller, so only a tenth of the half unit below 10^E rounds
// back to it. Where the type's spacing there is coarser than that and its value nearest to 10^E
// lies below, that value shows in the decade beneath ("9.999999E-39" for the subnormal single
// nearest to 1E-38, which 0x1.b38fbcp-127 shows), and that text comes back unchanged. Worked out
// over every power of ten of both types, this happens for singles at 1E-38 and 1E+28 (either sign),
// and for no double that shows a power of ten.
// what names the result in messages.
void CheckSingleText(std::string_view what, std::string_view shown, float value,
                     std::string_view separator);
void CheckDoubleText(std::string_view what, std::string_view shown, double value,
                     std::string_view separator);

}  // namespace fuzz
