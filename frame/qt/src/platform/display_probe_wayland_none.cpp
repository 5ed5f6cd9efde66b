#include <QtGlobal>

#include "platform/display_probes.h"

namespace frame::qt {

// Built without libwayland-client: a Wayland display named is taken to answer and to draw no
// title bars.
WaylandOffer ProbeWayland() {
  return {.answers = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")};
}

}  // namespace frame::qt
