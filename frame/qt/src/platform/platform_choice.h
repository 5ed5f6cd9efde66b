#pragma once

#include <string>

namespace frame::qt {

// Which of Qt's window systems the program opens on. Where a Wayland session also offers X11
// (XWayland), X11: there the window can be placed where Load puts it, which Wayland leaves to the
// compositor. Native Wayland where it is the only display.

// What the session offers, as found before QApplication is made.
struct DisplayOffer {
  std::string namedPlatform;  // QT_QPA_PLATFORM as the session sets it; empty if unset
  bool x11 = false;           // an X server answers on DISPLAY
  bool wayland = false;       // a Wayland compositor answers on WAYLAND_DISPLAY
};

enum class PlatformChoice {
  AsNamed,    // a platform Qt is told to use and that we do not check (offscreen, vnc, ...)
  X11,        // xcb
  Wayland,    // wayland
  NoDisplay,  // nothing to open a window on
};

// The choice itself, from what was found: no display is asked here.
PlatformChoice ChoosePlatform(const DisplayOffer& offer);

}  // namespace frame::qt
