// SingleToText, DoubleToText and WholeNumberPrintText over arbitrary bit patterns: the first eight
// bytes are a double, the next four a single, the next eight a whole number (missing bytes are
// zero). Each finite value, shown with "." and with ",", is its correctly rounded reference text
// and reads back as the decimal it shows; infinities and NaN show as "Infinity", "-Infinity" and
// "NaN".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/core/number_to_text.h"
#include "fuzz_failure.h"
#include "result_text_check.h"

namespace {

constexpr std::string_view kSeparators[] = {".", ","};

void CheckNotFinite(std::string_view what, std::string_view shown, double value) {
  const std::string_view expected = std::isnan(value) ? "NaN"
                                    : value < 0       ? "-Infinity"
                                                      : "Infinity";
  if (shown != expected)
    fuzz::FuzzFailure(std::string(what) + " of " + fuzz::Describe(value) + " shows " +
                      fuzz::Quote(shown) + ", not " + fuzz::Quote(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unsigned char bytes[8 + 4 + 8] = {};
  if (size > 0)
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  double wide = 0;
  float single = 0;
  long long whole = 0;
  std::memcpy(&wide, bytes, sizeof wide);
  std::memcpy(&single, bytes + 8, sizeof single);
  std::memcpy(&whole, bytes + 12, sizeof whole);

  for (const std::string_view separator : kSeparators) {
    const std::string wideText = frame::DoubleToText(wide, separator);
    if (std::isfinite(wide))
      fuzz::CheckDoubleText("DoubleToText", wideText, wide, separator);
    else
      CheckNotFinite("DoubleToText", wideText, wide);

    const std::string singleText = frame::SingleToText(single, separator);
    if (std::isfinite(single))
      fuzz::CheckSingleText("SingleToText", singleText, single, separator);
    else
      CheckNotFinite("SingleToText", singleText, single);
  }

  char printed[32];
  std::snprintf(printed, sizeof printed, "% lld ", whole);
  if (frame::WholeNumberPrintText(whole) != printed)
    fuzz::FuzzFailure("WholeNumberPrintText of " + std::to_string(whole) + " is " +
                      fuzz::Quote(frame::WholeNumberPrintText(whole)) + ", not " +
                      fuzz::Quote(printed));
  return 0;
}
