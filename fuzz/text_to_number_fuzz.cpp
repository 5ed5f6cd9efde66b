// TextToNumber over arbitrary texts: it reads what the grammar and a correctly rounding
// conversion say, bit for bit (the sign of a zero too), or fails with an overflow exactly where
// the number's nearest double is infinite or an "&H"/"&O" number is wider than 64 bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/core/numeric_failure.h"
#include "frame/core/text_to_number.h"
#include "fuzz_failure.h"
#include "reference_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> expected = fuzz::ReferenceNumber(text);
  double value = 0;
  try {
    value = frame::TextToNumber(text);
  } catch (const frame::NumericFailure& failure) {
    if (failure.kind() != frame::FailureKind::Overflow)
      fuzz::FuzzFailure("TextToNumber of " + fuzz::Quote(text) + " fails with a division by zero");
    if (expected)
      fuzz::FuzzFailure("TextToNumber of " + fuzz::Quote(text) + " overflows instead of reading " +
                        fuzz::Describe(*expected));
    return 0;
  }
  if (!expected)
    fuzz::FuzzFailure("TextToNumber of " + fuzz::Quote(text) + " reads " + fuzz::Describe(value) +
                      " instead of overflowing");
  if (value != *expected || std::signbit(value) != std::signbit(*expected))
    fuzz::FuzzFailure("TextToNumber of " + fuzz::Quote(text) + " reads " + fuzz::Describe(value) +
                      ", not " + fuzz::Describe(*expected));
  return 0;
}
