#include "look/qt_conversions.h"

#include <cmath>

#include "fonts/installed_family.h"
#include "look/fixed_look.h"

namespace frame::qt {

int PixelsFromTwips(double twips) {
  return static_cast<int>(std::lround(twips / 15));
}

QRect PixelRect(const Place& place) {
  return {PixelsFromTwips(place.left), PixelsFromTwips(place.top), PixelsFromTwips(place.width),
          PixelsFromTwips(place.height)};
}

namespace {

// The palette role standing for a system colour, by its number xx in &H800000xx&.
QPalette::ColorRole SystemRole(int index) {
  switch (index) {
    case 0x05:  // window background
    case 0x04:  // menu
      return QPalette::Base;
    case 0x07:  // menu text
    case 0x08:  // window text
      return QPalette::Text;
    case 0x02:  // active caption
    case 0x0D:  // highlight
      return QPalette::Highlight;
    case 0x09:  // caption text
    case 0x0E:  // highlighted text
      return QPalette::HighlightedText;
    case 0x03:  // inactive caption
    case 0x0C:  // application workspace
      return QPalette::Mid;
    case 0x06:  // window frame
    case 0x15:  // 3-D dark shadow
      return QPalette::Shadow;
    case 0x10:  // button shadow
    case 0x01:  // desktop
      return QPalette::Dark;
    case 0x14:  // button highlight
      return QPalette::Light;
    case 0x16:  // 3-D light
      return QPalette::Midlight;
    case 0x11:  // grey text
      return QPalette::PlaceholderText;
    case 0x12:  // button text
    case 0x13:  // inactive caption text
      return QPalette::ButtonText;
    case 0x17:  // tooltip text
      return QPalette::ToolTipText;
    case 0x18:  // tooltip background
      return QPalette::ToolTipBase;
    default:  // 0x00 scroll bars, 0x0A and 0x0B borders, 0x0F button face
      return QPalette::Button;
  }
}

}  // namespace

QColor ToQColor(Colour colour) {
  if (colour.isSystem())
    return FixedPalette().color(SystemRole(colour.systemIndex()));
  return {colour.red(), colour.green(), colour.blue()};
}

QFont ToQFont(const std::optional<Font>& font) {
  if (!font)
    return FixedDefaultFont();
  QFont result(QString::fromStdString(font->face));
  result.setPixelSize(static_cast<int>(std::lround(font->points * 96 / 72)));
  result.setBold(font->bold);
  result.setItalic(font->italic);
  result.setUnderline(font->underline);
  result.setFamily(InstalledFamily(result));
  // Charset 204 asks for Cyrillic letters; the fonts the lessons name (through fontconfig,
  // Liberation Serif for Times New Roman) carry them, and Qt falls back per glyph otherwise.
  return result;
}

Qt::Alignment ToQtAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Centre:
      return Qt::AlignHCenter;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

void FillPixelLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour) {
  const QRect pixels = QRect(from, to).normalized();
  painter.fillRect(pixels.left(), pixels.top(), pixels.width(), pixels.height(), colour);
}

void DrawBevel(QPainter& painter, const QRect& rect, const BevelColours& colours) {
  const int l = rect.left();
  const int t = rect.top();
  const int r = rect.right();
  const int b = rect.bottom();
  FillPixelLine(painter, {l, t}, {r - 1, t}, colours.outerTopLeft);
  FillPixelLine(painter, {l, t}, {l, b - 1}, colours.outerTopLeft);
  FillPixelLine(painter, {l + 1, t + 1}, {r - 2, t + 1}, colours.innerTopLeft);
  FillPixelLine(painter, {l + 1, t + 1}, {l + 1, b - 2}, colours.innerTopLeft);
  FillPixelLine(painter, {l, b}, {r, b}, colours.outerBottomRight);
  FillPixelLine(painter, {r, t}, {r, b}, colours.outerBottomRight);
  FillPixelLine(painter, {l + 1, b - 1}, {r - 1, b - 1}, colours.innerBottomRight);
  FillPixelLine(painter, {r - 1, t + 1}, {r - 1, b - 1}, colours.innerBottomRight);
}

void DrawSunkenBorder(QPainter& painter, const QRect& rect, const QPalette& colours) {
  DrawBevel(painter, rect,
            {colours.color(QPalette::Dark), colours.color(QPalette::Shadow),
             colours.color(QPalette::Light), colours.color(QPalette::Midlight)});
}

}  // namespace frame::qt
