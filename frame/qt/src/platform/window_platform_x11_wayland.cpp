#include <QByteArray>
#include <QtGlobal>

#include "platform/display_probes.h"
#include "platform/platform_choice.h"
#include "platform/window_platform.h"

namespace frame::qt {

PreparedPlatform PrepareWindowPlatform() {
  const QByteArray named = qgetenv("QT_QPA_PLATFORM");
  const QByteArray display = qgetenv("DISPLAY");
  const bool x11 = !display.isEmpty() && X11Answers(display.constData());
  // Where X11 is chosen anyway, the compositor need not be asked (a start costs less). A socket
  // handed down by the compositor can be connected to once only: it is left to Qt.
  WaylandOffer wayland;
  if (!(x11 && named.isEmpty()))
    wayland = qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") ? ProbeWayland()
                                                            : WaylandOffer{.answers = true};
  const DisplayOffer offer{
      .namedPlatform = named.toStdString(), .x11 = x11, .wayland = wayland.answers};
  PreparedPlatform prepared;
  switch (ChoosePlatform(offer)) {
    case PlatformChoice::AsNamed:
      return prepared;
    case PlatformChoice::X11:
      if (named.isEmpty())
        qputenv("QT_QPA_PLATFORM", "xcb");
      return prepared;
    case PlatformChoice::Wayland:
      if (named.isEmpty())
        qputenv("QT_QPA_PLATFORM", "wayland");
      // Qt's own title bar offers maximise and minimise to every window, and a fixed-size window
      // that is maximised breaks the protocol (the compositor ends the connection); ours
      // (ClientSideDecoration) offers neither. A compositor that draws title bars itself also knows
      // the window cannot grow.
      if (!wayland.serverDecorations) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        prepared.decoration = WindowDecoration::ByProgram;
      }
      return prepared;
    case PlatformChoice::NoDisplay:
      break;
  }
  prepared.refusal =
      "не удалось открыть окно: нет дисплея (ни X-сервера, ни Wayland) / "
      "cannot open a window: no display (neither an X server nor Wayland)";
  return prepared;
}

}  // namespace frame::qt
