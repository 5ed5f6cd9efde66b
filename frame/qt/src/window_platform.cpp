#include "window_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#ifdef LESSON_HAVE_XCB
#include <xcb/xcb.h>
#endif
#ifdef LESSON_HAVE_WAYLAND
#include <wayland-client.h>
#endif

namespace frame::qt {

namespace {

// Qt cannot paint with fewer bits of colour (an 8-bit X screen gives it no paint engine).
constexpr int kLeastColourDepth = 16;

bool ownTitleBar = false;

// One platform name of QT_QPA_PLATFORM's list, without its options ("xcb:foo" is "xcb").
std::string_view PluginName(std::string_view entry) {
  return entry.substr(0, entry.find(':'));
}

}  // namespace

PlatformChoice ChoosePlatform(const DisplayOffer& offer) {
  if (offer.namedPlatform.empty()) {
    if (offer.x11)
      return PlatformChoice::X11;
    return offer.wayland ? PlatformChoice::Wayland : PlatformChoice::NoDisplay;
  }
  // Qt tries the entries of a list such as "wayland;xcb" in turn.
  std::string_view list = offer.namedPlatform;
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    const std::string_view name = PluginName(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    if (name == "xcb") {
      if (offer.x11)
        return PlatformChoice::X11;
    } else if (name.substr(0, 7) == "wayland") {
      if (offer.wayland)
        return PlatformChoice::Wayland;
    } else if (!name.empty()) {
      return PlatformChoice::AsNamed;
    }
  }
  return PlatformChoice::NoDisplay;
}

#if defined(__unix__) && !defined(__APPLE__)

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool X11Answers() {
  const std::string display = Environment("DISPLAY");
  if (display.empty())
    return false;
#ifdef LESSON_HAVE_XCB
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
#else
  return true;  // cannot tell without libxcb: let Qt try
#endif
}

struct WaylandOffer {
  bool answers = false;
  bool serverDecorations = false;  // the compositor draws title bars (zxdg_decoration_manager_v1)
};

#ifdef LESSON_HAVE_WAYLAND
void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::string_view(interface) == "zxdg_decoration_manager_v1")
    static_cast<WaylandOffer*>(data)->serverDecorations = true;
}
void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}
#endif

WaylandOffer ProbeWayland() {
  // A socket handed down by the compositor can be connected to once only: leave it to Qt.
  if (!Environment("WAYLAND_SOCKET").empty())
    return {.answers = true};
#ifdef LESSON_HAVE_WAYLAND
  // libwayland's own rules: WAYLAND_DISPLAY (default wayland-0) in XDG_RUNTIME_DIR, or a path.
  // Without a runtime folder libwayland complains on the standard error; nothing can answer.
  if (Environment("XDG_RUNTIME_DIR").empty() && Environment("WAYLAND_DISPLAY").substr(0, 1) != "/")
    return {};
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr)
    return {};
  WaylandOffer offer{.answers = true};
  static const wl_registry_listener listener{OnGlobal, OnGlobalRemoved};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &offer);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offer;
#else
  return {.answers = !Environment("WAYLAND_DISPLAY").empty()};
#endif
}

}  // namespace

std::optional<std::string> PrepareWindowPlatform() {
  const std::string named = Environment("QT_QPA_PLATFORM");
  const bool x11 = X11Answers();
  // Where X11 is chosen anyway, the compositor need not be asked (a start costs less).
  const WaylandOffer wayland = x11 && named.empty() ? WaylandOffer{} : ProbeWayland();
  const DisplayOffer offer{.namedPlatform = named, .x11 = x11, .wayland = wayland.answers};
  switch (ChoosePlatform(offer)) {
    case PlatformChoice::AsNamed:
      return std::nullopt;
    case PlatformChoice::X11:
      if (offer.namedPlatform.empty())
        qputenv("QT_QPA_PLATFORM", "xcb");
      return std::nullopt;
    case PlatformChoice::Wayland:
      if (offer.namedPlatform.empty())
        qputenv("QT_QPA_PLATFORM", "wayland");
      // Qt's own title bar offers maximise and minimise to every window, and a fixed-size window
      // that is maximised breaks the protocol (the compositor ends the connection); our title bar
      // offers neither. A compositor that draws title bars itself also knows the window cannot
      // grow.
      if (!wayland.serverDecorations) {
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        ownTitleBar = true;
      }
      return std::nullopt;
    case PlatformChoice::NoDisplay:
      break;
  }
  return "не удалось открыть окно: нет дисплея (ни X-сервера, ни Wayland) / "
         "cannot open a window: no display (neither an X server nor Wayland)";
}

#else

std::optional<std::string> PrepareWindowPlatform() {
  return std::nullopt;  // the system's own windows are always there
}

#endif

std::optional<std::string> ScreenRefusal() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return "не удалось открыть окно: нет экрана / cannot open a window: no screen";
  const int depth = screen->depth();
  if (depth >= kLeastColourDepth)
    return std::nullopt;
  const std::string bits = std::to_string(depth);
  return "экран показывает " + bits + " бит цвета, нужно не меньше 16 / the screen shows " + bits +
         " bits of colour, at least 16 are needed";
}

namespace {

const char* guardedProgram = nullptr;
QtMessageHandler handlerBeforeGuard = nullptr;

void EndStartOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (handlerBeforeGuard != nullptr)
    handlerBeforeGuard(type, context, message);
  if (type != QtFatalMsg)
    return;
  const char* slash = std::strrchr(guardedProgram, '/');
  std::fprintf(stderr,
               "%s: не удалось открыть окно: Qt не смог запустить оконную систему (см. выше) / "
               "cannot open a window: Qt could not start its window system (see above)\n",
               slash == nullptr ? guardedProgram : slash + 1);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

StartFailureGuard::StartFailureGuard(const char* programPath) {
  guardedProgram = programPath;
  handlerBeforeGuard = qInstallMessageHandler(EndStartOnFatal);
}

StartFailureGuard::~StartFailureGuard() {
  qInstallMessageHandler(handlerBeforeGuard);
  handlerBeforeGuard = nullptr;
}

void EndAfterEventLoop(int status) {
  if (QGuiApplication::platformName() != QLatin1String("wayland"))
    return;
  std::fflush(nullptr);
  std::_Exit(status);
}

bool DrawsOwnTitleBar() {
  return ownTitleBar;
}

}  // namespace frame::qt
