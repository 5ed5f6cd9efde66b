#include "fonts/font_setup.h"

namespace frame::qt {

// No fontconfig to prepare: the system finds the fonts.
bool PrepareFonts() {
  return false;
}

}  // namespace frame::qt
