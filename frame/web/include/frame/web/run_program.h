#pragma once

#include "frame/core/form_description.h"

namespace frame::web {

// A program's whole main in the browser: builds Form1 from the description into the page, raises
// its Load event and shows it centred in the page. The page's own event loop then runs the
// handlers; returns at once with status 0 and leaves the form in the page.
int RunProgram(FormDescription description);

}  // namespace frame::web
