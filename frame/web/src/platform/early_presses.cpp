#include "early_presses.h"

#include <emscripten/emscripten.h>

#include <string>

namespace frame::web {

namespace {

// The kept presses' ids, each ended by a newline: their length in UTF-8, then the text itself
// into out (size bytes with the terminating zero), after which the page keeps none.
EM_JS(int, KeptPressesLength, (), {
  var presses = window["lessonPresses"];
  return Array.isArray(presses) && presses.length ? lengthBytesUTF8(presses.join("\n") + "\n") : 0;
});
EM_JS(void, TakeKeptPresses, (char* out, int size), {
  var presses = window["lessonPresses"];
  window["lessonPresses"] = null;
  if (size > 0)
    stringToUTF8(presses.join("\n") + "\n", out, size);
});

}  // namespace

std::vector<std::string> TakeEarlyPresses() {
  const int length = KeptPressesLength();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  TakeKeptPresses(text.data(), length > 0 ? length + 1 : 0);
  text.resize(static_cast<std::size_t>(length));
  std::vector<std::string> presses;
  std::string::size_type start = 0;
  for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    presses.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return presses;
}

}  // namespace frame::web
