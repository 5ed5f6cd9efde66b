#pragma once

#include <optional>
#include <string>

#include "frame/core/colour.h"
#include "frame/core/form_description.h"

namespace frame::markup {

// The look of a form's elements as CSS text, the same in the markup a page is built with and in
// what the page's platform writes while it runs.

// A number for CSS, rounded to the decimals, "0.5278"; whole numbers without a fraction.
std::string Decimal(double value, int decimals = 4);
// A number of CSS pixels, "24px"; whole numbers without a fraction.
std::string Px(double pixels);

// A layout colour as CSS: &H00BBGGRR& as it is, a system colour &H800000xx& from the same fixed
// light palette the desktop windows use, whatever the browser's theme.
std::string CssColour(Colour colour);

// The fixed palette's colours that borders and bevels are drawn in (#ffffff, #cacaca, #9f9f9f,
// #767676).
namespace Palette {
inline constexpr Colour kLight{0x80000014u};     // button highlight
inline constexpr Colour kMidlight{0x80000016u};  // 3-D light
inline constexpr Colour kDark{0x80000010u};      // button shadow
inline constexpr Colour kShadow{0x80000015u};    // 3-D dark shadow
}  // namespace Palette

// The CSS font-family of a face: "Times New Roman" is the page's own Liberation Serif, embedded
// under the name "Lesson Serif"; any other face is asked of the browser, then the generic family.
std::string CssFamily(std::string_view face);
// The font's pixel size (frame::FontPixels); no font means the platform's default font, 12
// pixels of the browser's sans-serif. Its CSS shorthand at a scale.
int FontPixels(const std::optional<Font>& font);
std::string CssFont(const std::optional<Font>& font, double scale);

std::string CssAlignment(Alignment alignment);

// A border two pixels wide inside the element's box, outer ring then inner ring, top and left
// first: the sunken border of text boxes and picture boxes, the raised bevel of buttons.
struct Bevel {
  Colour outerTopLeft;
  Colour innerTopLeft;
  Colour outerBottomRight;
  Colour innerBottomRight;
};
inline constexpr Bevel kSunken{Palette::kDark, Palette::kShadow, Palette::kLight,
                               Palette::kMidlight};  // frame::kBevelWidth wide
std::string BevelBorderColours(const Bevel& bevel);  // for border-color
std::string BevelShadow(const Bevel& bevel);         // for box-shadow

}  // namespace frame::markup
