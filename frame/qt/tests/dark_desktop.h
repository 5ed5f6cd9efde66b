#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>

namespace frame::qt::testing {

// For widget tests: while it lives, the application looks as a dark desktop theme makes it look:
// a dark palette, dark palettes of their own for text boxes and buttons (as a platform theme may
// give a class of widgets), the plain "Windows" widget style in place of Fusion, and a larger font
// of another family. Made before a form is loaded; the application's look comes back after.
class DarkDesktop {
 public:
  DarkDesktop();
  ~DarkDesktop();
  DarkDesktop(const DarkDesktop&) = delete;
  DarkDesktop& operator=(const DarkDesktop&) = delete;

  // The dark palette set on the application.
  static QPalette Palette();

 private:
  QString styleName_;
  QFont font_;
};

// How many pixels of two pictures of one size differ; every pixel when the sizes differ.
int DifferingPixels(const QImage& a, const QImage& b);

}  // namespace frame::qt::testing
