#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <Qt>
#include <optional>

#include "frame/core/colour.h"
#include "frame/core/form_description.h"

namespace frame::qt {

// 15 twips are one logical pixel; places and sizes are rounded to the nearest pixel.
int PixelsFromTwips(double twips);
QRect PixelRect(const Place& place);

// A layout colour: &H00BBGGRR& as it is, a system colour &H800000xx& from the fixed palette
// (FixedPalette), whatever the desktop's.
QColor ToQColor(Colour colour);
// The font as described, its size set in pixels (points * 96 / 72, rounded) so that captions fit
// their boxes at any screen DPI; no font means the fixed default font (FixedDefaultFont).
QFont ToQFont(const std::optional<Font>& font);
Qt::Alignment ToQtAlignment(Alignment alignment);

// The logical pixels from one point to another on a row or a column, both ends included, as a
// filled rectangle: at any device pixel ratio it covers exactly their device pixels, where a
// one-pixel pen would be centred on the pixel edge and stray half a logical pixel.
void FillPixelLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour);

// The colours of a border two pixels wide, outer ring and inner ring, each of its top and left
// sides and of its bottom and right sides.
struct BevelColours {
  QColor outerTopLeft;
  QColor innerTopLeft;
  QColor outerBottomRight;
  QColor innerBottomRight;
};

// A border two pixels wide just inside rect. Each ring's top and left sides stop a pixel short of
// its far corners, which its bottom and right sides take.
void DrawBevel(QPainter& painter, const QRect& rect, const BevelColours& colours);

// The classic sunken border two pixels wide around rect: shadow then dark shadow at the top and
// left, light then highlight at the bottom and right. Text boxes and bordered picture boxes.
constexpr int kSunkenBorderWidth = 2;
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& colours);

}  // namespace frame::qt
