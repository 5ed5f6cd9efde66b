#include "look/fixed_look.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <array>
#include <cmath>
#include <tuple>

#include "frame/core/fixed_system_colour.h"

namespace frame::qt {

namespace {

struct RoleColours {
  QPalette::ColorRole role;
  QRgb enabled;  // active and inactive windows alike
  QRgb disabled;
};

QRgb System(int index) {
  return FixedSystemQColor(index).rgba();
}

// Qt's own light palette, as Fusion shows it where no desktop theme speaks: a role a system colour
// stands for has that colour, the rest (and every disabled colour) are Qt's own.
const std::array kRoles{
    RoleColours{QPalette::WindowText, System(0x08), 0xFFBEBEBE},  // window text
    RoleColours{QPalette::Button, System(0x0F), 0xFFEFEFEF},      // button face
    RoleColours{QPalette::Light, System(0x14), 0xFFFFFFFF},       // button highlight
    RoleColours{QPalette::Midlight, System(0x16), 0xFFCACACA},    // 3-D light
    RoleColours{QPalette::Dark, System(0x10), 0xFFBEBEBE},        // button shadow
    RoleColours{QPalette::Mid, System(0x0C), 0xFFB8B8B8},         // application workspace
    RoleColours{QPalette::Text, System(0x08), 0xFFBEBEBE},        // window text
    RoleColours{QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    RoleColours{QPalette::ButtonText, System(0x12), 0xFFBEBEBE},       // button text
    RoleColours{QPalette::Base, System(0x05), 0xFFEFEFEF},             // window background
    RoleColours{QPalette::Window, System(0x0F), 0xFFEFEFEF},           // the face of windows too
    RoleColours{QPalette::Shadow, System(0x15), 0xFFB1B1B1},           // 3-D dark shadow
    RoleColours{QPalette::Highlight, System(0x0D), 0xFF919191},        // highlight
    RoleColours{QPalette::HighlightedText, System(0x0E), 0xFFFFFFFF},  // highlighted text
    RoleColours{QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    RoleColours{QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    RoleColours{QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    RoleColours{QPalette::ToolTipBase, System(0x18), 0xFFFFFFDC},      // tooltip background
    RoleColours{QPalette::ToolTipText, System(0x17), 0xFF000000},      // tooltip text
    RoleColours{QPalette::PlaceholderText, System(0x11), 0x80000000},  // grey text
};
// A role a later Qt adds needs its fixed colours here, or the desktop would show through it.
static_assert(std::tuple_size_v<decltype(kRoles)> == QPalette::NColorRoles - 1,
              "every role but NoRole");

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

QColor FixedSystemQColor(int index) {
  const FixedColour colour = FixedSystemColour(index);
  return {colour.red(), colour.green(), colour.blue(),
          static_cast<int>(std::lround(colour.opacity * 255))};
}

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
