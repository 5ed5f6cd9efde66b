#pragma once

#include "frame/core/form_description.h"
#include "frame/markup/element.h"

namespace frame::markup {

// Each control kind as elements at its laid-out place inside its container (frame/core's
// control_layout.h), made in a tree, not yet in any parent; the index of the control's element.
// Each element's id is the control's name, "Text1" or "Label1(3)"; the classes name the kind for
// the page's style sheet.

// The windowed controls, which are windows of their own on the desktop.
// A frame: its back colour, an etched border from half the caption's height down, and the caption
// on a patch of the back colour over the border's top edge. Its painted controls go into the
// element. As on the desktop, it has no accessible name of its own.
int MakeFrame(Tree& tree, const FrameControl& frame);
// A text box: an <input> with one line of text in a sunken border, on the window colour. The
// keyboard a phone brings up is the full one: a number may be typed with an exponent, a sign or
// in hexadecimal ("&H1F"), which no numeric keyboard offers.
int MakeTextBox(Tree& tree, const TextBoxControl& textBox);
// A command button: a <button>, which the pointer, a tap, Space and Return press alike. A
// graphical one is painted in its back colour with a raised bevel that sinks while pressed.
int MakeCommandButton(Tree& tree, const CommandButtonControl& button);
// A picture box: an element with the sunken border (if it has one) around its drawing area (its
// first child, where the controls on the box go), which holds the <canvas> of its drawing. To
// assistive technology it is an image named by its accessible name.
int MakePictureBox(Tree& tree, const PictureBoxControl& box);

// The painted controls, which take neither the pointer nor the focus.
// A label: its caption in its font and colour, aligned, broken at blanks where it wraps, every
// blank kept as typed (captions compose subscripts from runs of spaces); clipped to its box.
int MakeLabel(Tree& tree, const LabelControl& label);
// A rectangle, filled and outlined as described.
int MakeShape(Tree& tree, const ShapeControl& shape);
// A line: a horizontal or vertical one covers the pixels from round(x1 / 15) up to, not
// including, round(x2 / 15), as on the desktop; a slanted one is a box of the pen's width turned.
int MakeLine(Tree& tree, const LineControl& line);
// An image: a canvas of the picture's natural size; the page draws the picture's pixels on it.
int MakeImage(Tree& tree, const ImageControl& image);

}  // namespace frame::markup
