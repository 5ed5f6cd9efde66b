#include <wayland-client.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <string_view>

#include "platform/display_probes.h"

namespace frame::qt {

namespace {

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::string_view(interface) == "zxdg_decoration_manager_v1")
    static_cast<WaylandOffer*>(data)->serverDecorations = true;
}
void OnGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

}  // namespace

WaylandOffer ProbeWayland() {
  // libwayland's own rules: WAYLAND_DISPLAY (default wayland-0) in XDG_RUNTIME_DIR, or a path.
  // Without a runtime folder libwayland complains on the standard error; nothing can answer.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && !qgetenv("WAYLAND_DISPLAY").startsWith('/'))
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
}

}  // namespace frame::qt
