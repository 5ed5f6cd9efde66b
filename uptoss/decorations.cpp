/*
 * Builds the list of decoration ids once, on the first call, and hands every caller the same
 * array.
 */
#include "uptoss/decorations.h"

#include "uptoss/controls.h"

namespace uptoss {

const std::array<frame::ControlId, 8>& Decorations() {
  static const std::array<frame::ControlId, 8> decorations{
      kSpeedArrow,    kGravityArrow,   kBarCaptions, kSpeedLetter,
      kGravityLetter, kSpeedSubscript, kSpeedBar,    kGravityBar,
  };
  return decorations;
}

}  // namespace uptoss
