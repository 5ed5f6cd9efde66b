#pragma once

#include <optional>

#include "frame/core/colour.h"
#include "frame/core/form_description.h"

namespace frame {

// The look both lesson windows share: Times New Roman in the Cyrillic character set throughout,
// frames captioned in maroon bold italic underlined type, graphical buttons in bold italic.

// Sizes in points.
constexpr Font TimesRegular(double points) {
  return {.points = points};
}
constexpr Font TimesBold(double points) {
  return {.points = points, .bold = true};
}
constexpr Font TimesBoldUnderlined(double points) {
  return {.points = points, .bold = true, .underline = true};
}
constexpr Font TimesBoldItalic(double points) {
  return {.points = points, .bold = true, .italic = true};
}
constexpr Font FrameCaptionFont() {
  return {.points = 20.25, .bold = true, .italic = true, .underline = true};
}
constexpr Font ButtonFont() {
  return TimesBoldItalic(18);
}

// The platform's own font or text colour, where a control keeps it.
inline constexpr std::nullopt_t kPlatformDefault = std::nullopt;

}  // namespace frame
