#pragma once

#include "frame/core/control_layout.h"
#include "frame/markup/css.h"

namespace frame::web {

// The look of the form in CSS is the markup's (frame/markup/css.h), the same in the markup the
// page starts with as in what the program writes and draws: the layout's colours from the fixed
// palette, the fonts as CSS with the page's own Liberation Serif for "Times New Roman".
using markup::CssColour;
using markup::CssFont;
using markup::FontPixels;

}  // namespace frame::web
