#pragma once

namespace frame::qt {

// What a program does about fonts before it creates its QApplication; returns whether every face
// the windows need is known to be installed (then MissingFontWarning need not be asked). Where Qt
// takes its fonts from fontconfig, the built-in font configuration is made current, and the names
// it aliases are remembered (font_setup_fontconfig.cpp); nothing elsewhere (font_setup_none.cpp).
bool PrepareFonts();

}  // namespace frame::qt
