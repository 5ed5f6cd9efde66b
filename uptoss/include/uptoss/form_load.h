#pragma once

#include "frame/core/form.h"

namespace uptoss {

// Load of Form1: places the window on the screen, then hides the eight drawing decorations
// (the arrows, the letters V, 0 and g with their bars, and the bar captions) until the first Start.
void Form_Load(frame::Form& form);

}  // namespace uptoss
