#include "platform/window_platform.h"

namespace frame::qt {

// Nothing to choose or ask: the system's own windows are always there, and it draws their
// decorations.
PreparedPlatform PrepareWindowPlatform() {
  return {};
}

}  // namespace frame::qt
