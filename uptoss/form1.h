#pragma once

#include "frame/core/form_description.h"

namespace uptoss {

// The program's one window, Form1, with its controls, tab order and handlers.
frame::FormDescription DescribeForm1();

}  // namespace uptoss
