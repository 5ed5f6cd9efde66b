/*
 * Tests an X display with one short-lived connection.
 */
#include <xcb/xcb.h>

#include "platform/display_probes.h"

namespace frame::qt {

bool X11Answers(const char* display) {
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  // xcb_connect never returns null: failure shows only here, and the object still needs
  // disconnecting.
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace frame::qt
