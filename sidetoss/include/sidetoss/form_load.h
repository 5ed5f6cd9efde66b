#pragma once

#include "frame/core/form.h"

namespace sidetoss {

// Load of Form1: places the window on the screen, and that is all.
void Form_Load(frame::Form& form);

}  // namespace sidetoss
