#include "look.h"

#include <cmath>

namespace frame::web {

int PixelsFromTwips(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

void PlaceElement(val element, int left, int top, int width, int height) {
  SetStyle(element, "left", Px(left));
  SetStyle(element, "top", Px(top));
  SetStyle(element, "width", Px(width));
  SetStyle(element, "height", Px(height));
}

void PlaceElement(val element, const Place& place) {
  PlaceElement(element, PixelsFromTwips(place.left), PixelsFromTwips(place.top),
               PixelsFromTwips(place.width), PixelsFromTwips(place.height));
}

namespace {

// The system colour number xx of &H800000xx& in the fixed light palette (Qt's own, as the
// desktop windows show it on any desktop).
const char* SystemCss(int index) {
  switch (index) {
    case 0x05:  // window background
    case 0x04:  // menu
    case 0x14:  // button highlight
    case 0x09:  // caption text
    case 0x0E:  // highlighted text
      return "#ffffff";
    case 0x07:  // menu text
    case 0x08:  // window text
    case 0x12:  // button text
    case 0x13:  // inactive caption text
    case 0x17:  // tooltip text
      return "#000000";
    case 0x02:  // active caption
    case 0x0D:  // highlight
      return "#308cc6";
    case 0x03:  // inactive caption
    case 0x0C:  // application workspace
      return "#b8b8b8";
    case 0x06:  // window frame
    case 0x15:  // 3-D dark shadow
      return Palette::kShadow;
    case 0x10:  // button shadow
    case 0x01:  // desktop
      return Palette::kDark;
    case 0x16:  // 3-D light
      return Palette::kMidlight;
    case 0x11:  // grey text
      return "rgba(0,0,0,0.5)";
    case 0x18:  // tooltip background
      return "#ffffdc";
    default:  // 0x00 scroll bars, 0x0A and 0x0B borders, 0x0F button face
      return "#efefef";
  }
}

}  // namespace

std::string CssColour(Colour colour) {
  if (colour.isSystem())
    return SystemCss(colour.systemIndex());
  constexpr const char* kDigits = "0123456789abcdef";
  std::string text = "#";
  for (int component : {colour.red(), colour.green(), colour.blue()}) {
    text += kDigits[component >> 4];
    text += kDigits[component & 15];
  }
  return text;
}

std::string CssFamily(const std::string& face) {
  if (face == "Times New Roman")
    return "\"Lesson Serif\", \"Times New Roman\", serif";
  return "\"" + face + "\", sans-serif";
}

int FontPixels(const std::optional<Font>& font) {
  return font ? static_cast<int>(std::lround(font->points * 96 / 72)) : 12;
}

std::string CssFont(const std::optional<Font>& font, double scale) {
  // The scale multiplies the whole-pixel size, so 12 pixels at 1.5 becomes "18px".
  const std::string size = Px(FontPixels(font) * scale);
  if (!font)
    return size + " sans-serif";
  return std::string(font->italic ? "italic " : "") + (font->bold ? "bold " : "") + size + " " +
         CssFamily(font->face);
}

void SetFont(val element, const std::optional<Font>& font) {
  // Scale 1, because the form element is scaled as a whole by its transform. The shorthand cannot
  // carry an underline, so that is set separately.
  SetStyle(element, "font", CssFont(font, 1));
  if (font && font->underline)
    SetStyle(element, "text-decoration", "underline");
}

std::string CssAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right:
      return "right";
    case Alignment::Centre:
      return "center";
    case Alignment::Left:
      // Left shares the final return, which also covers a value outside the enumeration.
      break;
  }
  return "left";
}

std::string BevelBorderColours(const Bevel& bevel) {
  // top right bottom left
  return std::string(bevel.outerTopLeft) + " " + bevel.outerBottomRight + " " +
         bevel.outerBottomRight + " " + bevel.outerTopLeft;
}

std::string BevelShadow(const Bevel& bevel) {
  return std::string("inset 1px 1px 0 ") + bevel.innerTopLeft + ", inset -1px -1px 0 " +
         bevel.innerBottomRight;
}

}  // namespace frame::web
