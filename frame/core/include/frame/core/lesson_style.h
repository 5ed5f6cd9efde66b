#pragma once

#include <optional>

#include "frame/core/colour.h"
#include "frame/core/form_description.h"

namespace frame {

// The look both lesson windows share: Times New Roman in the Cyrillic character set throughout,
// frames captioned in maroon bold italic underlined type, graphical buttons in bold italic.

// Sizes in points.
inline Font TimesRegular(double points) {
  return {.points = points};
}
inline Font TimesBold(double points) {
  return {.points = points, .bold = true};
}
inline Font TimesBoldUnderlined(double points) {
  return {.points = points, .bold = true, .underline = true};
}
inline Font TimesBoldItalic(double points) {
  return {.points = points, .bold = true, .italic = true};
}
inline Font FrameCaptionFont() {
  return {.points = 20.25, .bold = true, .italic = true, .underline = true};
}
inline Font ButtonFont() {
  return TimesBoldItalic(18);
}

// The platform's own font or text colour, where a control keeps it.
inline constexpr std::nullopt_t kPlatformDefault = std::nullopt;

}  // namespace frame
