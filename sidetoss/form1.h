#pragma once

#include "frame/core/form_description.h"

namespace sidetoss {

// The program's one window, Form1, with its controls, tab order and handlers.
frame::FormDescription DescribeForm1();

}  // namespace sidetoss
