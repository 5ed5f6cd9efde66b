#pragma once

#include <QColor>
#include <QFont>
#include <Qt>
#include <optional>

#include "frame/core/colour.h"
#include "frame/core/form_description.h"

namespace frame::qt {

// The colours, fonts and alignments of a description in Qt's terms.

// A layout colour: &H00BBGGRR& as it is, a system colour &H800000xx& from the fixed palette
// (FixedPalette), whatever the desktop's.
QColor ToQColor(Colour colour);
// The font as described, its size set in pixels (frame::FontPixels at the scale) so that captions
// fit their boxes at any screen DPI; no font means the fixed default font
// (FixedDefaultFont), scaled the same way.
QFont ToQFont(const std::optional<Font>& font, double scale = 1);
// The same font with its pixel size times scale, rounded; unchanged at 1.
QFont ScaledFont(QFont font, double scale);
Qt::Alignment ToQtAlignment(Alignment alignment);

}  // namespace frame::qt
