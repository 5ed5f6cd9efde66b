/*
 * Supplies an empty flag set, so combining it with other flags changes nothing.
 */
#include "platform/window_flags.h"

namespace frame::qt {

Qt::WindowFlags FixedSizeWindowFlags() {
  return {};
}

}  // namespace frame::qt
