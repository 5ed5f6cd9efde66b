/*
 * Lets printf round to the wanted digits in exponent form, then takes digits and exponent apart
 * and lays them out again by hand.
 */
#include "reference_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::string ReferenceText(double value, int significantDigits, std::string_view separator) {
  if (value == 0)
    return "0";
  // "d.dddddde+XX"
  char buffer[64];
  // Rounding comes before the layout is chosen: 9999999.6 at 7 digits becomes 1.000000e+07, whose
  // exponent 7 then selects the exponent form.
  std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
  const std::string_view written = buffer;
  const std::size_t e = written.find('e');
  std::string digits;
  for (const char c : written.substr(0, e)) {
    if (c != '.')
      digits += c;
  }
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  const int exponent = std::atoi(buffer + e + 1);

  std::string text = value < 0 ? "-" : "";
  if (exponent < -4 || exponent >= significantDigits) {
    text += digits[0];
    if (digits.size() > 1) {
      text += separator;
      text += digits.substr(1);
    }
    char power[16];
    std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
  }
  if (exponent < 0) {
    text += "0";
    text += separator;
    // 0.00123 has exponent -3, so two zeros go between the separator and "123".
    text += std::string(static_cast<std::size_t>(-exponent - 1), '0');
    return text + digits;
  }
  const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
  // Restores the zeros dropped above: 1200 has digits "12" and whole 4, so two are added.
  if (digits.size() <= whole)
    return text + digits + std::string(whole - digits.size(), '0');
  text += digits.substr(0, whole);
  text += separator;
  return text + digits.substr(whole);
}

}  // namespace fuzz
