#pragma once

namespace frame::qt {

// Who draws the decoration around the form's window (its title bar and border).
enum class WindowDecoration {
  // The window system: the window manager on X11, Windows itself, a Wayland compositor that
  // draws title bars (server-side decorations).
  BySystem,
  // The program (ClientSideDecoration): where a Wayland compositor leaves title bars to its
  // clients.
  ByProgram,
};

}  // namespace frame::qt
