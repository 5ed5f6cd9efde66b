/*
 * Reads a number by a small grammar of its own and leaves the rounding to strtod. ReferenceNumber
 * drops the blanks, sends "&H" and "&O" texts to WholeNumber and scans the others for their
 * longest decimal prefix; both ways end in Convert. A text that starts with no number reads as 0,
 * so nullopt stands for overflow alone.
 */
#include "reference_number.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_failure.h"

namespace fuzz {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int DigitValue(char c, int base) {
  // Starting at base makes a character that is no digit fail the last test, just as a digit too
  // large does: '8' in base 8 gives -1.
  int value = base;
  if (IsDigit(c))
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  return value < base ? value : -1;
}

int BitLength(int digit) {
  int bits = 0;
  for (; digit != 0; digit >>= 1)
    ++bits;
  return bits;
}

double Convert(const std::string& number) {
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // The grammar and strtod must agree on where the number ends; a shorter read would give a wrong
  // reference value.
  if (end != number.c_str() + number.size())
    FuzzFailure("strtod did not take the whole of " + Quote(number));
  return value;
}

// The digits after "&H" or "&O", up to the first that is none of the base's.
std::optional<double> WholeNumber(std::string_view digits, int base) {
  const int bitsPerDigit = base == 16 ? 4 : 3;
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == '0')
    ++i;
  std::uint64_t value = 0;
  long long bits = 0;
  for (; i < digits.size(); ++i) {
    const int digit = DigitValue(digits[i], base);
    if (digit < 0)
      break;
    // The first nonzero digit counts only its own bits: octal 1 with 21 digits after it takes 1 +
    // 63 = 64 bits and fits, while a leading 2 makes 65 and overflows.
    bits = bits == 0 ? BitLength(digit) : bits + bitsPerDigit;
    if (bits > 64)
      return std::nullopt;
    value = (value << bitsPerDigit) | static_cast<std::uint64_t>(digit);
  }
  // strtod rounds a hexadecimal text correctly too, by a way of its own.
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%" PRIx64, value);
  return Convert(hex);
}

}  // namespace

std::optional<double> ReferenceNumber(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
      kept += c;
  }
  if (kept.size() >= 2 && kept[0] == '&') {
    if (kept[1] == 'H' || kept[1] == 'h')
      return WholeNumber(std::string_view(kept).substr(2), 16);
    if (kept[1] == 'O' || kept[1] == 'o')
      return WholeNumber(std::string_view(kept).substr(2), 8);
    return 0.0;
  }

  // [sign] digits with at most one point, at least one digit; then [E [sign] digits].
  std::size_t i = 0;
  if (i < kept.size() && (kept[i] == '+' || kept[i] == '-'))
    ++i;
  std::size_t digitCount = 0;
  bool seenPoint = false;
  for (; i < kept.size(); ++i) {
    if (IsDigit(kept[i]))
      ++digitCount;
    else if (kept[i] == '.' && !seenPoint)
      seenPoint = true;
    else
      break;
  }
  if (digitCount == 0)
    return 0.0;
  // The exponent counts only with a digit behind it: "2E+" leaves end at the E and reads as 2.
  std::size_t end = i;
  if (i < kept.size() && (kept[i] == 'e' || kept[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < kept.size() && (kept[j] == '+' || kept[j] == '-'))
      ++j;
    if (j < kept.size() && IsDigit(kept[j])) {
      while (j < kept.size() && IsDigit(kept[j]))
        ++j;
      end = j;
    }
  }
  const double value = Convert(kept.substr(0, end));
  if (std::isinf(value))
    return std::nullopt;
  return value;
}

}  // namespace fuzz
