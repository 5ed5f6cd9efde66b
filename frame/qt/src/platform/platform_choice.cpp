#include "platform/platform_choice.h"

#include <string_view>

namespace frame::qt {

namespace {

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

}  // namespace frame::qt
