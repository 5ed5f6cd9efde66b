#pragma once

#include <optional>
#include <string_view>

namespace fuzz {

// What a text box's text reads as, found independently of TextToNumber: the blanks, tabs, line
// feeds and carriage returns are dropped, the leading number is picked out by its grammar, and
// the C library converts it (strtod, correctly rounded; the fuzzers never change the C locale,
// so its point is "."). "&H" and "&O" whole numbers wider than 64 bits, and numbers whose nearest
// double is infinite, give nothing: an overflow.
std::optional<double> ReferenceNumber(std::string_view text);

}  // namespace fuzz
