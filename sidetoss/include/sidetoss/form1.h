#pragma once

#include "frame/core/form_description.h"

namespace sidetoss {

// The program's one window, Form1, with its controls, tab order and handlers. Each description
// owns its own form-level values, kept by its handlers from one Calculate to the next.
frame::FormDescription DescribeForm1();

}  // namespace sidetoss
