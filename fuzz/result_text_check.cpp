#include "result_text_check.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "frame/core/number_to_text.h"
#include "frame/core/numeric_failure.h"
#include "frame/core/text_to_number.h"
#include "fuzz_failure.h"
#include "reference_text.h"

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

// The value of the type nearest to a decimal text with a point, correctly rounded by the C
// library straight to the type (no detour through a double for a single).
template <typename T>
T Nearest(const std::string& pointed) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(pointed.c_str(), nullptr);
  else
    return std::strtod(pointed.c_str(), nullptr);
}

// The decimal exponent of a shown text's first significant digit: "1E-38" -> -38,
// "9.999999E-39" -> -39, "0.0001" -> -4, "250" -> 2. The text is not zero.
int LeadingExponent(const std::string& pointed) {
  const std::size_t e = pointed.find('E');
  const std::string mantissa = pointed.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(pointed.c_str() + e + 1);
  const std::size_t point = mantissa.find('.');
  const std::size_t first = mantissa.find_first_of("123456789");
  const std::size_t units = point == std::string::npos ? mantissa.size() : point;
  const int place =
      first < units ? static_cast<int>(units - first - 1) : -static_cast<int>(first - units);
  return exponent + place;
}

// Whether a shown text is plus or minus a power of ten: its significant digits are a single 1.
bool IsPowerOfTen(const std::string& pointed) {
  std::string digits;
  for (const char c : pointed.substr(0, pointed.find('E'))) {
    if (c >= '0' && c <= '9')
      digits += c;
  }
  const std::size_t first = digits.find_first_not_of('0');
  const std::size_t last = digits.find_last_not_of('0');
  return first != std::string::npos && first == last && digits[first] == '1';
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

  const T nearest = Nearest<T>(pointed);
  if (std::isinf(nearest))
    FuzzFailure(context + ", whose nearest value of its type is infinite");
  const std::string shownAgain = toText(nearest, separator);
  if (shownAgain == shown)
    return;
  const std::string again = context + ", whose nearest value of its type is " + Describe(nearest) +
                            ", shown " + Quote(shownAgain);
  // Only a power of ten may come back as the decade beneath it, and only in the nearest value's
  // own correct text, which then comes back unchanged.
  const std::string pointedAgain = WithPoint(shownAgain, separator);
  if (!IsPowerOfTen(pointed) || LeadingExponent(pointedAgain) != LeadingExponent(pointed) - 1 ||
      std::signbit(nearest) != std::signbit(value))
    FuzzFailure(again);
  if (shownAgain != ReferenceText(nearest, significantDigits, separator))
    FuzzFailure(again + ", not " + Quote(ReferenceText(nearest, significantDigits, separator)));
  if (toText(Nearest<T>(pointedAgain), separator) != shownAgain)
    FuzzFailure(again + ", which does not come back either");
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
