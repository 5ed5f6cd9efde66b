/*
 * Cuts a byte buffer into a fixed number of texts in one pass from left to right.
 */
#include "input_texts.h"

#include <string_view>

namespace fuzz {

std::vector<std::string> InputTexts(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> texts(count);
  for (std::size_t box = 0; box < count && !rest.empty(); ++box) {
    const std::size_t bar = box + 1 < count ? rest.find('|') : std::string_view::npos;
    texts[box] = std::string(rest.substr(0, bar));
    // npos is tested first because npos + 1 wraps to 0, which would hand the same bytes to the
    // next box.
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  return texts;
}

}  // namespace fuzz
