#pragma once

// The mapping of a canvas's user coordinates to pixels is the platforms' common ground; it lives
// in the core, where the browser's platform uses it too.
#include "frame/core/canvas_mapping.h"

namespace frame::qt {

using frame::AxisMapping;
using frame::CanvasMapping;

}  // namespace frame::qt
