#pragma once

namespace frame::web {

// After Exit: closes the page where the browser lets a page close itself (one a script opened).
// Elsewhere the form gives way to one Russian line saying that the lesson has ended and the tab
// can be closed, and a button that starts the lesson again (the page loaded anew).
void EndLesson();

}  // namespace frame::web
