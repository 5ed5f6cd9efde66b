#pragma once

#include <array>

#include "frame/core/control_id.h"

namespace uptoss {

// The drawing decorations that Load hides and Start reveals, in the order both go through them:
// the two arrows, the bar captions, the letters V and g, the subscript 0, and the bars over V and
// g.
const std::array<frame::ControlId, 8>& Decorations();

}  // namespace uptoss
