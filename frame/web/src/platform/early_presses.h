#pragma once

#include <string>
#include <vector>

namespace frame::web {

// The buttons pressed before the program was ready, by their ids, in the order pressed: the page's
// markup has a script (shell/place.js) that keeps them in window.lessonPresses. Taken once: from
// then on a press reaches the program's own listeners, and the page keeps none.
std::vector<std::string> TakeEarlyPresses();

}  // namespace frame::web
