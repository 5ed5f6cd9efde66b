#include "fuzz/result_text_check.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "frame/core/number_to_text.h"
#include "frame/core/numeric_failure.h"
#include "frame/core/text_to_number.h"
#include "fuzz/fuzz_failure.h"
#include "fuzz/reference_text.h"

namespace fuzz {
namespace {

std::string WithPoint(std::string_view shown, std::string_view separator) {
  std::string text(shown);
  if (separator == ".")
    return text;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, at + 1))
    text.replace(at, separator.size(), ".");
  return text;
}

template <typename T, typename ToText>
void CheckText(std::string_view what, std::string_view shown, T value, std::string_view separator,
               int significantDigits, ToText toText) {
  const std::string context = std::string(what) + " " + Describe(value) + " with separator " +
                              Quote(separator) + " shows " + Quote(shown);
  const std::string expected = ReferenceText(value, significantDigits, separator);
  if (shown != expected)
    FuzzFailure(context + ", not " + Quote(expected));

  const std::string pointed = WithPoint(shown, separator);
  const double decimal = std::strtod(pointed.c_str(), nullptr);
  double reread = 0;
  try {
    reread = frame::TextToNumber(pointed);
  } catch (const frame::NumericFailure& failure) {
    if (failure.kind() == frame::FailureKind::Overflow && std::isinf(decimal))
      return;
    FuzzFailure(context + ", which reads back as a failure");
  }
  if (std::isinf(decimal))
    FuzzFailure(context + ", which reads back as " + Describe(reread) + ", not an overflow");
  if (reread != decimal || std::signbit(reread) != std::signbit(decimal))
    FuzzFailure(context + ", which reads back as " + Describe(reread) + ", not " +
                Describe(decimal));
  const T again = static_cast<T>(reread);
  const std::string shownAgain = toText(again, separator);
  if (shownAgain != shown)
    FuzzFailure(context + ", which reads back as " + Describe(again) + ", shown " +
                Quote(shownAgain));
}

}  // namespace

void CheckSingleText(std::string_view what, std::string_view shown, float value,
                     std::string_view separator) {
  CheckText(what, shown, value, separator, 7, frame::SingleToText);
}

void CheckDoubleText(std::string_view what, std::string_view shown, double value,
                     std::string_view separator) {
  CheckText(what, shown, value, separator, 15, frame::DoubleToText);
}

}  // namespace fuzz
