/*
 * Turns measures, colours, fonts and bevels into the CSS text that the element makers put into
 * styles. Lengths and font sizes pass through Decimal and Px, and the bevel functions get their
 * colours from CssColour. Nothing here keeps state, so the functions can be called in any order.
 */
#include "frame/markup/css.h"

#include <cmath>

#include "frame/core/control_layout.h"
#include "frame/core/fixed_system_colour.h"

namespace frame::markup {

namespace {

constexpr const char* kDigits = "0123456789abcdef";

// Expects components from 0 to 255, each written as two digits with its leading zero kept: 10
// gives "0a".
std::string HexRgb(int red, int green, int blue) {
  std::string text = "#";
  for (int component : {red, green, blue}) {
    text += kDigits[component >> 4];
    text += kDigits[component & 15];
  }
  return text;
}

// A see-through colour's opacity as CSS writes it: "0.5", to a thousandth.
std::string OpacityText(double opacity) {
  // The loop stops once nothing is left, so no trailing zeros are written: 0.5 is 500 thousandths
  // and gives "0.5", 0.05 is 50 and gives "0.05".
  int thousandths = static_cast<int>(std::lround(opacity * 1000));
  std::string text = "0.";
  for (int unit = 100; unit > 0 && thousandths > 0; unit /= 10) {
    text += kDigits[thousandths / unit];
    thousandths %= unit;
  }
  return text;
}

}  // namespace

std::string Decimal(double value, int decimals) {
  // Written without printf, whose formatting of floats is the largest thing it would add to the
  // page.
  long long unit = 1;
  for (int i = 0; i < decimals; ++i)
    unit *= 10;
  // Rounded once, as a whole number of the smallest unit, so that a carry reaches the whole part:
  // 1.9996 to three decimals is 2000, written "2".
  const long long scaled = std::llround(value * static_cast<double>(unit));
  const long long magnitude = scaled < 0 ? -scaled : scaled;
  const long long whole = magnitude / unit;
  const long long fraction = magnitude % unit;
  // Appended piece by piece: GCC 12's -Wrestrict takes `"-" + std::string` for an overlapping
  // copy at -O3.
  std::string text;
  // The sign comes from the rounded number, so a tiny negative value is written "0" and not "-0".
  if (scaled < 0)
    text += '-';
  text += std::to_string(whole);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Restores the zeros that the integer lost at the front: 1.05 to three decimals leaves 50,
    // padded to "050" and then trimmed to "05". The trimming ends because the fraction is not zero
    // here.
    digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    while (digits.back() == '0')
      digits.pop_back();
    text += '.';
    text += digits;
  }
  return text;
}

std::string Px(double pixels) {
  return Decimal(pixels) + "px";
}

std::string CssColour(Colour colour) {
  if (!colour.isSystem())
    return HexRgb(colour.red(), colour.green(), colour.blue());
  const FixedColour fixed = FixedSystemColour(colour.systemIndex());
  // An opaque system colour takes the short form; only a see-through one needs rgba.
  if (fixed.opacity == 1)
    return HexRgb(fixed.red(), fixed.green(), fixed.blue());
  return "rgba(" + std::to_string(fixed.red()) + "," + std::to_string(fixed.green()) + "," +
         std::to_string(fixed.blue()) + "," + OpacityText(fixed.opacity) + ")";
}

std::string CssFamily(std::string_view face) {
  if (face == "Times New Roman")
    return "\"Lesson Serif\", \"Times New Roman\", serif";
  std::string family = "\"";
  family += face;
  family += "\", sans-serif";
  return family;
}

int FontPixels(const std::optional<Font>& font) {
  return font ? frame::FontPixels(*font) : 12;
}

std::string CssFont(const std::optional<Font>& font, double scale) {
  // The scale applies to the font's whole pixels, so the product may have decimals.
  const std::string size = Px(FontPixels(font) * scale);
  if (!font)
    return size + " sans-serif";
  return std::string(font->italic ? "italic " : "") + (font->bold ? "bold " : "") + size + " " +
         CssFamily(font->face);
}

std::string CssAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right:
      return "right";
    case Alignment::Centre:
      return "center";
    case Alignment::Left:
      break;
  }
  return "left";
}

std::string BevelBorderColours(const Bevel& bevel) {
  // top right bottom left
  const std::string topLeft = CssColour(bevel.outerTopLeft);
  const std::string bottomRight = CssColour(bevel.outerBottomRight);
  return topLeft + " " + bottomRight + " " + bottomRight + " " + topLeft;
}

std::string BevelShadow(const Bevel& bevel) {
  // The first shadow lies on top, so the top left colour wins in the two corners where both rings
  // meet.
  return "inset 1px 1px 0 " + CssColour(bevel.innerTopLeft) + ", inset -1px -1px 0 " +
         CssColour(bevel.innerBottomRight);
}

}  // namespace frame::markup
