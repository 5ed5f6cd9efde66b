#pragma once

#include "frame/core/form_description.h"

namespace uptoss {

// The program's one window, Form1, with its controls, tab order and handlers. Each description
// owns its own form-level values, kept by its handlers from one Start to the next.
frame::FormDescription DescribeForm1();

}  // namespace uptoss
