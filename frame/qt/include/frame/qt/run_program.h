#pragma once

#include "frame/core/form_description.h"

namespace frame::qt {

// A program's whole main: creates the application, loads the form from the description, raises its
// Load event, shows it and runs the event loop until the form is unloaded. Returns the exit status.
int RunProgram(int argc, char** argv, FormDescription description);

}  // namespace frame::qt
