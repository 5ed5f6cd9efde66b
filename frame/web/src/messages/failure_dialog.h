#pragma once

#include <string>

#include "frame/core/numeric_failure.h"

namespace frame::web {

// Tells the user, in a modal <dialog> over the form, what a handler failed at: the same Russian
// title and message as the desktop's message box, and one "ОК" button, which Return presses and
// Escape stands for, in a sandboxed frame too (no form submission). Its text can be selected and
// copied. Closed, it leaves the form as it was, with the focus back where it was. A browser
// without modal dialogs gets the same box over a backdrop that takes the clicks.
void ShowFailureDialog(const NumericFailure& failure);
// The same for any other error escaping a handler; message is Russian text naming the error.
void ShowErrorDialog(const std::string& message);

}  // namespace frame::web
