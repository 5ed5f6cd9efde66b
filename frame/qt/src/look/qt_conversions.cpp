#include "look/qt_conversions.h"

#include "fonts/installed_family.h"
#include "frame/core/control_layout.h"
#include "look/fixed_look.h"

namespace frame::qt {

QColor ToQColor(Colour colour) {
  if (colour.isSystem())
    return FixedSystemQColor(colour.systemIndex());
  return {colour.red(), colour.green(), colour.blue()};
}

QFont ScaledFont(QFont font, double scale) {
  if (scale != 1 && font.pixelSize() > 0)
    font.setPixelSize(StrokePixels(font.pixelSize(), scale));
  return font;
}

QFont ToQFont(const std::optional<Font>& font, double scale) {
  if (!font)
    return ScaledFont(FixedDefaultFont(), scale);
  QFont result(QString::fromUtf8(font->face.data(), static_cast<qsizetype>(font->face.size())));
  result.setPixelSize(FontPixels(*font, scale));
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
