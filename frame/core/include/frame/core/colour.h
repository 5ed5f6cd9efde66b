#pragma once

#include <cstdint>

namespace frame {

// A colour as the layouts write it: &H00BBGGRR& is a 24-bit colour with blue in the high byte and
// red in the low byte; &H800000xx& is the system colour number xx (see SystemColour).
class Colour {
 public:
  constexpr Colour(std::uint32_t value) : value_(value) {}  // NOLINT: written as in the layout

  constexpr std::uint32_t value() const { return value_; }
  constexpr bool isSystem() const { return (value_ & 0x80000000u) != 0; }
  constexpr int systemIndex() const { return static_cast<int>(value_ & 0xFFu); }
  constexpr int red() const { return static_cast<int>(value_ & 0xFFu); }
  constexpr int green() const { return static_cast<int>((value_ >> 8) & 0xFFu); }
  constexpr int blue() const { return static_cast<int>((value_ >> 16) & 0xFFu); }

  friend constexpr bool operator==(Colour, Colour) = default;

 private:
  std::uint32_t value_;
};

// The system colours the lessons use, by their number xx in &H800000xx&.
namespace SystemColour {
inline constexpr Colour WindowBackground{0x80000005u};
inline constexpr Colour WindowText{0x80000008u};
inline constexpr Colour Highlight{0x8000000Du};
inline constexpr Colour ButtonFace{0x8000000Fu};
inline constexpr Colour ButtonText{0x80000012u};
}  // namespace SystemColour

}  // namespace frame
