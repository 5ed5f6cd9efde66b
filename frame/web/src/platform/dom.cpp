/*
 * Wraps the DOM calls used to build and style the page, and writes numbers as CSS text. String
 * views are copied into std::string before they cross to JavaScript. Lengths go through one
 * rounding routine, so they come out without trailing zeros.
 */
#include "dom.h"

#include <cmath>

namespace frame::web {

namespace {

val Str(std::string_view text) {
  return val(std::string(text));
}

}  // namespace

val Document() {
  return val::global("document");
}

val CreateElement(std::string_view tag) {
  return Document().call<val>("createElement", Str(tag));
}

val Append(val parent, val child) {
  parent.call<void>("appendChild", child);
  return child;
}

void SetAttribute(val element, std::string_view name, std::string_view value) {
  element.call<void>("setAttribute", Str(name), Str(value));
}

void SetStyle(val element, std::string_view property, std::string_view value) {
  element["style"].call<void>("setProperty", Str(property), Str(value));
}

void SetText(val element, std::string_view text) {
  element.set("textContent", Str(text));
}

std::string Decimal(double value, int decimals) {
  // Written without printf, whose formatting of floats is the largest thing it would add to the
  // page.
  long long unit = 1;
  for (int i = 0; i < decimals; ++i)
    unit *= 10;
  const long long scaled = std::llround(value * static_cast<double>(unit));
  // The sign comes from the rounded value, so -0.00001 at four decimals gives "0", not "-0".
  const long long magnitude = scaled < 0 ? -scaled : scaled;
  const long long whole = magnitude / unit;
  const long long fraction = magnitude % unit;
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(whole);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Leading zeros lost by to_string are put back: 1.05 scales to 10500, its fraction 500 becomes
    // "0500", and trimming leaves "1.05". The trimming stops because fraction is not zero here.
    digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    while (digits.back() == '0')
      digits.pop_back();
    text += "." + digits;
  }
  return text;
}

std::string Px(double pixels) {
  return Decimal(pixels) + "px";
}

}  // namespace frame::web
