#pragma once

#include <string_view>

namespace fuzz {

// Checks the text a result box shows for a finite value of the model, shown with the given
// decimal separator, and aborts the fuzzer when it is wrong:
// - it is the value's reference text (ReferenceText: 7 significant digits for a single, 15 for a
//   double, correctly rounded, laid out by the result boxes' rules);
// - read back with TextToNumber once the separator is turned into a point, it gives the decimal it
//   shows, correctly rounded to a double; and that, rounded as the model's type, shows as the same
//   text again. (Seven digits cannot tell every single apart, nor fifteen every double: 2^24 shows
//   as "1.677722E+07", which reads back as 16777220, so the reread value need not be the value.)
//   Only a double shown from the top of the double range, such as "1.79769313486232E+308",
//   reads back as an overflow, and it must.
// what names the result in messages.
void CheckSingleText(std::string_view what, std::string_view shown, float value,
                     std::string_view separator);
void CheckDoubleText(std::string_view what, std::string_view shown, double value,
                     std::string_view separator);

}  // namespace fuzz
