#include "look/fixed_look.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <array>

namespace frame::qt {

namespace {

struct RoleColours {
  QPalette::ColorRole role;
  QRgb enabled;  // active and inactive windows alike
  QRgb disabled;
};

// Qt's own light palette, as Fusion shows it where no desktop theme speaks.
constexpr std::array kRoles{
    RoleColours{QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    RoleColours{QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    RoleColours{QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    RoleColours{QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    RoleColours{QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    RoleColours{QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    RoleColours{QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    RoleColours{QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    RoleColours{QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    RoleColours{QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    RoleColours{QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// A role a later Qt adds needs its fixed colours here, or the desktop would show through it.
static_assert(kRoles.size() == QPalette::NColorRoles - 1, "every role but NoRole");

QPalette MakeFixedPalette() {
  QPalette palette;
  for (const RoleColours& colours : kRoles) {
    const QColor enabled = QColor::fromRgba(colours.enabled);
    palette.setColor(QPalette::Active, colours.role, enabled);
    palette.setColor(QPalette::Inactive, colours.role, enabled);
    palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
  }
  return palette;
}

// One Fusion style for every form, owned by the application. Qt drops it with the application;
// the pointer then reads null and the next application gets a new one.
QStyle* FixedStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style)
      style->setParent(qApp);
  }
  return style;
}

}  // namespace

const QPalette& FixedPalette() {
  static const QPalette palette = MakeFixedPalette();
  return palette;
}

QFont FixedDefaultFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(12);
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

void GiveFixedLook(QWidget& window) {
  // Children inherit every role the window sets, over any palette the desktop gives a class of
  // widgets; the roles a control sets itself (a text box's text colour) stay its own.
  window.setPalette(FixedPalette());
  // A style is not inherited: each widget is given it.
  QStyle* style = FixedStyle();
  window.setStyle(style);
  for (QWidget* child : window.findChildren<QWidget*>())
    child->setStyle(style);
}

}  // namespace frame::qt
