/*
 * Supplies the single Qt hint that asks for a thin dialog frame on Windows.
 */
#include "platform/window_flags.h"

namespace frame::qt {

Qt::WindowFlags FixedSizeWindowFlags() {
  return Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace frame::qt
