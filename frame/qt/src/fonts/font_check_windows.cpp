#include "fonts/font_check.h"

namespace frame::qt {

// Windows has Times New Roman itself; the package is Debian's advice.
std::optional<std::string> MissingFontWarning() {
  return std::nullopt;
}

}  // namespace frame::qt
