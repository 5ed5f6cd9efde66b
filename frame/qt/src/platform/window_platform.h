#pragma once

#include <optional>
#include <string>

#include "frame/qt/window_decoration.h"

namespace frame::qt {

// What the window platform made of the session before QApplication is made.
struct PreparedPlatform {
  // The one-line refusal to print when no display can be opened; nothing when one can.
  std::optional<std::string> refusal;
  // Who draws the form window's decoration there.
  WindowDecoration decoration = WindowDecoration::BySystem;
};

// Looks at the session, chooses the platform (ChoosePlatform) and tells Qt, before QApplication is
// made. On Wayland without server-side decorations Qt's own title bar (which offers maximise and
// minimise) is turned off and the decoration is the program's. One variant per build: the X11 and
// Wayland sessions of Linux (window_platform_x11_wayland.cpp), and nothing to prepare where the
// system's own windows are always there (window_platform_none.cpp, Windows).
PreparedPlatform PrepareWindowPlatform();

// While it lives (around the making of QApplication), a failure Qt takes as fatal, such as a
// platform plugin that is not installed (Debian's qt6-wayland), ends the program with status 1
// and the one-line refusal after Qt's own words, instead of an abort.
class StartFailureGuard {
 public:
  explicit StartFailureGuard(const char* programPath);
  ~StartFailureGuard();
  StartFailureGuard(const StartFailureGuard&) = delete;
  StartFailureGuard& operator=(const StartFailureGuard&) = delete;
};

// After QApplication is made: the refusal to print when the screen cannot show the windows
// (fewer than 16 bits of colour: Qt cannot paint on it).
std::optional<std::string> ScreenRefusal();

// After the event loop has ended with status: on Wayland, ends the process at once with that
// status, its output flushed, without Qt's teardown of the connection. Qt 6.4's teardown can wait
// for good: its two Wayland event threads share one connection, and when the program ends just
// after the main thread has prepared a read for one of them, that read is never taken or given
// back, and the other thread waits on it (seen on a loaded machine: the window gone, the process
// left). The compositor frees what the program held when the connection closes. Elsewhere it
// returns.
void EndAfterEventLoop(int status);

// Qt paints widgets wrongly at fewer device pixels than logical pixels: its painter takes a device
// pixel ratio below 1 as 1 while its widgets are placed and clipped by the true ratio, so that
// text boxes, buttons and canvases go missing or black. A QT_SCALE_FACTOR below 1 (and above 0)
// is therefore taken from Qt before QApplication is made, and the window is shown at that scale
// by our own mapping of twips to pixels instead (LoadedForm). Returns that scale, or 1 where no
// such factor was asked for (Qt then does any scaling itself, at ratios of 1 and more).
double TakeScaleBelowOne();

}  // namespace frame::qt
