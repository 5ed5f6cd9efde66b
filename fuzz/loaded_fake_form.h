#pragma once

#include <string_view>

#include "frame/core/fake_form.h"
#include "frame/core/form_description.h"

namespace fuzz {

// The program's Form1 as it is loaded, one for each separator, pressed again and again: a press
// sets everything it uses afresh, so what an earlier input left must not matter. Each fuzzer
// covers one program, so the first description given is the one kept.
inline frame::FakeForm& LoadedFakeForm(frame::FormDescription (*describe)(),
                                       std::string_view separator) {
  static const frame::FormDescription description = describe();
  static frame::FakeForm point(description);
  static frame::FakeForm comma(description);
  static const bool loaded = [] {
    point.load();
    comma.load();
    comma.setDecimalSeparator(",");
    return true;
  }();
  (void)loaded;
  return separator == "," ? comma : point;
}

}  // namespace fuzz
