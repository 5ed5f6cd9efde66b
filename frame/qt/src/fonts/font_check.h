#pragma once

#include <optional>
#include <string>

namespace frame::qt {

// After QApplication is made: a warning to print when the face the windows are laid out in
// ("Times New Roman") resolves to neither itself nor its metric twin Liberation Serif, so that
// captions would be cut and formulas overlap. The lesson still opens. Asked where Qt takes its
// fonts from fontconfig (font_check_fontconfig.cpp); never on Windows (font_check_windows.cpp).
std::optional<std::string> MissingFontWarning();

}  // namespace frame::qt
