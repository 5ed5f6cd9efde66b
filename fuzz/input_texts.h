#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The texts typed into count input boxes, from a fuzzer's bytes: split at '|', the last box taking
// the rest whole (further '|' included); boxes with no bytes left stay empty. "20|1.5" types "20"
// and "1.5". Any other byte, NUL and non-UTF-8 included, goes into a text as it is.
std::vector<std::string> InputTexts(const std::uint8_t* data, std::size_t size, std::size_t count);

}  // namespace fuzz
