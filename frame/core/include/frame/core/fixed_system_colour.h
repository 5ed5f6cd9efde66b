#pragma once

#include <cstdint>

namespace frame {

// A colour of the fixed light palette: red, green and blue as 0xRRGGBB, and how opaque it is.
struct FixedColour {
  std::uint32_t rgb;
  double opacity;  // 1 for every colour but grey text, black at one half

  constexpr int red() const { return static_cast<int>((rgb >> 16) & 0xFFu); }
  constexpr int green() const { return static_cast<int>((rgb >> 8) & 0xFFu); }
  constexpr int blue() const { return static_cast<int>(rgb & 0xFFu); }

  friend constexpr bool operator==(FixedColour, FixedColour) = default;
};

// The system colour number xx of &H800000xx& as every platform shows it, whatever the desktop's
// or the browser's theme: one fixed light scheme, the colours the layouts were drawn against
// (window white, text black, button face #efefef, shadows #9f9f9f and #767676, highlight
// #308cc6). A number no system colour has is shown as the button face.
FixedColour FixedSystemColour(int index);

}  // namespace frame
