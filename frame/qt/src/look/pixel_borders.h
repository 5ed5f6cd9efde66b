#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

namespace frame::qt {

// Lines and borders of whole logical pixels. Every one is drawn as filled rectangles (fillRect),
// never with a pen, on purpose: at any device pixel ratio, fractional ones included, a filled
// rectangle covers exactly the device pixels of its logical pixels, where a one-pixel pen would be
// centred on the pixel edge and stray half a logical pixel.

// The logical pixels from one point to another on a row or a column, both ends included.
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

// The classic raised bevel of a button two pixels wide around rect, outer ring then inner ring:
// light above and to the left, dark below and to the right; the other way round while it is
// pressed. Graphical command buttons and the close button of the program's own title bar.
void DrawButtonBevel(QPainter& painter, const QRect& rect, const QPalette& colours, bool pressed);

// The classic sunken border two pixels wide around rect: shadow then dark shadow at the top and
// left, light then highlight at the bottom and right. Text boxes and bordered picture boxes
// (frame::kBevelWidth).
void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& colours);

}  // namespace frame::qt
