#pragma once

#include <Qt>

namespace frame::qt {

// The window flags a fixed-size form window needs on this platform beyond the title, the system
// menu and the close button: on Windows no resizing border, which Qt gives every other window there
// (WS_THICKFRAME), fixed size or not (window_flags_windows.cpp); nothing elsewhere
// (window_flags_none.cpp).
Qt::WindowFlags FixedSizeWindowFlags();

}  // namespace frame::qt
