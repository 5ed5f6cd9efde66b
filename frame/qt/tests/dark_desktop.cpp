#include "dark_desktop.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace frame::qt::testing {

namespace {

// The classes a platform theme may give palettes of their own.
constexpr const char* kThemedClasses[] = {"QLineEdit", "QPushButton", "QAbstractButton"};

}  // namespace

QPalette DarkDesktop::Palette() {
  // Every role derived from a dark button and window colour; texts light.
  QPalette palette(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    palette.setColor(group, QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(group, QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(group, QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(group, QPalette::Highlight, QColor(0x12, 0x60, 0x8A));
  }
  return palette;
}

DarkDesktop::DarkDesktop()
    : styleName_(QApplication::style()->name()), font_(QApplication::font()) {
  QApplication::setStyle(QStringLiteral("Windows"));
  const QPalette dark = Palette();
  QApplication::setPalette(dark);
  QPalette darker = dark;
  darker.setColor(QPalette::Base, Qt::black);
  for (const char* className : kThemedClasses)
    QApplication::setPalette(darker, className);
  QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
}

DarkDesktop::~DarkDesktop() {
  // The style first: the platform's palette comes back polished by the application's style.
  QApplication::setStyle(styleName_);
  // A palette that sets no role gives the application its platform's palette back; Qt keeps the
  // palettes of classes, which then read the same colours.
  QPalette unset = QApplication::palette();
  unset.setResolveMask(0);
  QApplication::setPalette(unset);
  for (const char* className : kThemedClasses)
    QApplication::setPalette(QApplication::palette(), className);
  QApplication::setFont(font_);
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return std::max(a.width() * a.height(), b.width() * b.height());
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x)
      count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

}  // namespace frame::qt::testing
