#pragma once

#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// The controls that are windows of their own on the desktop, as elements at their laid-out
// places (the caller appends them to their container). Each element's id is the control's name,
// "Text1" or "Frame1(0)"; the classes name the kind for the page's style sheet.

// A frame: its back colour, an etched border from half the caption's height down, and the caption
// on a patch of the back colour over the border's top edge. Its controls go into the element. As
// on the desktop, it has no accessible name of its own (the caption of Frame2 is never seen).
Handle MakeFrame(const FrameControl& frame);
// A text box: an <input> with one line of text in a sunken border, on the window colour. The
// keyboard a phone brings up is the full one: a number may be typed with an exponent, a sign or
// in hexadecimal ("&H1F"), which no numeric keyboard offers.
Handle MakeTextBox(const TextBoxControl& textBox);
// A command button: a <button>, which the pointer, a tap, Space and Return press alike. A
// graphical one is painted in its back colour with a raised bevel that sinks while pressed.
Handle MakeCommandButton(const CommandButtonControl& button);

}  // namespace frame::web
