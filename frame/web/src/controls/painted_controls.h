#pragma once

#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// The controls their container paints on the desktop, as elements that take neither the pointer
// nor the focus, at their laid-out places. Each element's id is the control's name.

// A label: its caption in its font and colour, aligned, broken at blanks where it wraps, every
// blank kept as typed (captions compose subscripts from runs of spaces); clipped to its box.
Handle MakeLabel(const LabelControl& label);
// A rectangle, filled and outlined as described.
Handle MakeShape(const ShapeControl& shape);
// A line: a horizontal or vertical one covers the pixels from round(x1 / 15) up to, not
// including, round(x2 / 15), as on the desktop; a slanted one is a box of the pen's width turned.
Handle MakeLine(const LineControl& line);
// An image: a canvas of the picture's natural size holding the picture's pixels.
Handle MakeImage(const ImageControl& image);

}  // namespace frame::web
