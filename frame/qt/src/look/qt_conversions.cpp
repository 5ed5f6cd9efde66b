#include "look/qt_conversions.h"

#include <algorithm>
#include <cmath>

#include "fonts/installed_family.h"
#include "look/fixed_look.h"

namespace frame::qt {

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

QFont ScaledFont(QFont font, double scale) {
  if (scale != 1 && font.pixelSize() > 0)
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  return font;
}

QFont ToQFont(const std::optional<Font>& font, double scale) {
  if (!font)
    return ScaledFont(FixedDefaultFont(), scale);
  QFont result(QString::fromStdString(font->face));
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(font->points * 96 / 72 * scale))));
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

}  // namespace frame::qt
