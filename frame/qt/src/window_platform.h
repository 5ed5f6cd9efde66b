#pragma once

#include <optional>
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

PlatformChoice ChoosePlatform(const DisplayOffer& offer);

// Looks at the session, chooses the platform and tells Qt (before QApplication is made); on
// Wayland without server-side decorations, Qt's own title bar (which offers maximise and minimise)
// is replaced by ours. Returns the one-line refusal to print when no display can be opened.
std::optional<std::string> PrepareWindowPlatform();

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

// True when the form's window draws its own title bar (Wayland without server-side decorations).
bool DrawsOwnTitleBar();

}  // namespace frame::qt
