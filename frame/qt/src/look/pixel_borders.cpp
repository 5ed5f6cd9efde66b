/*
 * Paints one-pixel lines and two-pixel bevelled borders. The two named borders only choose palette
 * colours; DrawBevel splits the rectangle into eight lines, four for each ring, and FillPixelLine
 * fills them.
 */
#include "look/pixel_borders.h"

namespace frame::qt {

void FillPixelLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
  // A QRect made from two points contains both, so (0, 0) to (8, 0) fills 9 by 1 pixels.
  const QRect pixels = QRect(from, to).normalized();
  painter.fillRect(pixels.left(), pixels.top(), pixels.width(), pixels.height(), colour);
}

void DrawBevel(QPainter& painter, const QRect& rect, const BevelColours& colours) {
  const int l = rect.left();
  const int t = rect.top();
  const int r = rect.right();
  const int b = rect.bottom();
  // With left 0 and width 10, r is 9: this line covers x 0 to 8, and the right side takes x 9.
  FillPixelLine(painter, {l, t}, {r - 1, t}, colours.outerTopLeft);
  FillPixelLine(painter, {l, t}, {l, b - 1}, colours.outerTopLeft);
  FillPixelLine(painter, {l + 1, t + 1}, {r - 2, t + 1}, colours.innerTopLeft);
  FillPixelLine(painter, {l + 1, t + 1}, {l + 1, b - 2}, colours.innerTopLeft);
  FillPixelLine(painter, {l, b}, {r, b}, colours.outerBottomRight);
  FillPixelLine(painter, {r, t}, {r, b}, colours.outerBottomRight);
  FillPixelLine(painter, {l + 1, b - 1}, {r - 1, b - 1}, colours.innerBottomRight);
  FillPixelLine(painter, {r - 1, t + 1}, {r - 1, b - 1}, colours.innerBottomRight);
}

void DrawButtonBevel(QPainter& painter, const QRect& rect, const QPalette& colours, bool pressed) {
  // Pressing swaps Light with Shadow and Midlight with Dark.
  DrawBevel(painter, rect,
            {colours.color(pressed ? QPalette::Shadow : QPalette::Light),
             colours.color(pressed ? QPalette::Dark : QPalette::Midlight),
             colours.color(pressed ? QPalette::Light : QPalette::Shadow),
             colours.color(pressed ? QPalette::Midlight : QPalette::Dark)});
}

void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& colours) {
  // Dark lies outside Shadow here; a pressed button has Shadow outermost.
  DrawBevel(painter, rect,
            {colours.color(QPalette::Dark), colours.color(QPalette::Shadow),
             colours.color(QPalette::Light), colours.color(QPalette::Midlight)});
}

}  // namespace frame::qt
