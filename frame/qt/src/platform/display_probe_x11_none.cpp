#include "platform/display_probes.h"

namespace frame::qt {

// Built without libxcb: cannot tell, so let Qt try.
bool X11Answers(const char*) {
  return true;
}

}  // namespace frame::qt
