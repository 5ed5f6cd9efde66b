/*
 * Ends the run on a failed check and builds the message parts for it: Describe and Quote return
 * printable ASCII strings that callers join into the text handed to FuzzFailure.
 */
#include "fuzz_failure.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void FuzzFailure(std::string_view what) {
  std::fprintf(stderr, "\n== broken invariant of the input path: %.*s\n",
               static_cast<int>(what.size()), what.data());
  std::abort();
}

std::string Describe(double value) {
  char buffer[96];
  const int length = std::snprintf(buffer, sizeof buffer, "%a (%.17g)", value, value);
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string Quote(std::string_view text) {
  constexpr std::size_t kShown = 80;
  std::string quoted = "\"";
  for (const char c : text.substr(0, kShown)) {
    if (c >= ' ' && c <= '~' && c != '"' && c != '\\') {
      quoted += c;
    } else {
      char escape[8];
      // The cast stops a negative char from sign-extending: byte 0xE9 gives \xE9, not the start of
      // \xFFFFFFE9.
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      quoted += escape;
    }
  }
  quoted += '"';
  if (text.size() > kShown)
    quoted += "... (" + std::to_string(text.size()) + " bytes)";
  return quoted;
}

}  // namespace fuzz
