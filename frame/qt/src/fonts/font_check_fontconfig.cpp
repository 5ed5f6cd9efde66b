/*
 * Checks which installed family Qt picks for Times New Roman and, if it is an unsuitable one,
 * returns a warning in Russian and English that names it.
 */
#include <QFont>
#include <QFontInfo>

#include "fonts/font_check.h"

namespace frame::qt {

std::optional<std::string> MissingFontWarning() {
  // QFontInfo gives the family actually matched; QFont::family() would only repeat the name asked
  // for.
  const QString family = QFontInfo(QFont(QStringLiteral("Times New Roman"))).family();
  if (family == QStringLiteral("Times New Roman") || family == QStringLiteral("Liberation Serif"))
    return std::nullopt;
  return "предупреждение: нет шрифта Liberation Serif (вместо него " + family.toStdString() +
         "), надписи окна не поместятся; установите пакет fonts-liberation2 / warning: the font "
         "Liberation Serif is missing (" +
         family.toStdString() +
         " instead), the window's captions will not fit; install the package fonts-liberation2";
}

}  // namespace frame::qt
