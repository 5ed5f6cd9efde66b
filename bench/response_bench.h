#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/core/control_id.h"
#include "frame/core/form_description.h"

namespace bench {

// The texts typed into the input boxes before one press.
using Inputs = std::vector<std::pair<frame::ControlId, std::string>>;

// One program's click benchmark: its window, the button pressed, the inputs typed before the
// presses in turn (so that every press changes what is shown), and the controls whose repaint
// ends a press (a picture box stands for its drawing area).
struct ResponseBench {
  frame::FormDescription description;
  frame::ControlId button;
  std::vector<Inputs> inputs;
  std::vector<frame::ControlId> repainted;
};

// Shows the window on the platform Qt picks (xcb under the benchmark's X server), then presses
// the button with the mouse --clicks times (default 1000) after --warmup presses (default 20).
// Each sample runs from just before the press until every repainted control has been painted
// and the X server has the picture. Prints one JSON object on stdout: the samples in ns, the
// failures presented, the peak resident size after the first and the last press, and the Qt
// version. Returns 0 when every press was answered.
int RunResponseBench(int argc, char** argv, ResponseBench bench);

}  // namespace bench
