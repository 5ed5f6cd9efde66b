#pragma once

namespace frame::qt {

// The displays of a Linux session, asked before QApplication is made: one variant each where the
// client library is there (display_probe_x11.cpp over libxcb, display_probe_wayland.cpp over
// libwayland-client) and a guess from the environment where it is not (the _none variants).

// Whether an X server answers on DISPLAY (set, not empty).
bool X11Answers(const char* display);

struct WaylandOffer {
  bool answers = false;
  bool serverDecorations = false;  // the compositor draws title bars (zxdg_decoration_manager_v1)
};

// Whether a Wayland compositor answers on WAYLAND_DISPLAY, and whether it draws title bars. Not
// for a socket handed down by the compositor (WAYLAND_SOCKET), which can be connected to once only.
WaylandOffer ProbeWayland();

}  // namespace frame::qt
