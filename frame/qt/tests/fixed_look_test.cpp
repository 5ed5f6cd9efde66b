// A form keeps its one look whatever the desktop's theme: a dark palette, dark palettes for text
// boxes and buttons, another widget style and another font, set before the form is loaded or
// while it is shown, change no pixel of it. Windows opened over the form keep the desktop's look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <memory>

#include "dark_desktop.h"
#include "frame/qt/loaded_form.h"
#include "shown_form.h"
#include "test_form.h"

namespace frame::qt {
namespace {

using testing::DarkDesktop;
using testing::DifferingPixels;

// The test form shown with Text1's text selected, so that the highlight shows as well; its plain
// button is drawn by the widget style.
QImage TestFormPicture() {
  ShownForm form(testing::TestForm(std::make_shared<testing::HandlerLog>()));
  QLineEdit* text1 = form.textBox({"Text1"});
  text1->setFocus();
  text1->selectAll();
  return GrabPixels(form.window());
}

// A text box that is no part of a form, as the desktop's look draws it.
QImage BareTextBoxPicture() {
  QLineEdit edit(QStringLiteral("20"));
  edit.resize(100, 30);
  return GrabPixels(&edit);
}

TEST(FixedLookTest, ADarkDesktopChangesNoPixelOfAForm) {
  const QImage usual = TestFormPicture();
  const QImage bareUsual = BareTextBoxPicture();
  QImage underDark, bareUnderDark;
  {
    DarkDesktop desktop;
    underDark = TestFormPicture();
    bareUnderDark = BareTextBoxPicture();
  }
  // The dark desktop is in force: a text box outside a form shows it.
  ASSERT_GT(DifferingPixels(bareUsual, bareUnderDark), 1000);
  EXPECT_EQ(DifferingPixels(usual, underDark), 0);
  // And the application's own look comes back after it.
  EXPECT_EQ(DifferingPixels(usual, TestFormPicture()), 0);
}

// A desktop switched to dark while the program runs (the platform theme then hands Qt its new
// palette, style and font) changes no pixel either.
TEST(FixedLookTest, ADarkDesktopTurnedOnWhileAFormIsShownChangesNoPixel) {
  ShownForm form(testing::TestForm(std::make_shared<testing::HandlerLog>()));
  const QImage usual = GrabPixels(form.window());
  DarkDesktop desktop;
  QApplication::processEvents();
  EXPECT_EQ(DifferingPixels(usual, GrabPixels(form.window())), 0);
}

TEST(FixedLookTest, AMessageBoxOverAFormKeepsTheDesktopsLook) {
  DarkDesktop desktop;
  ShownForm form(testing::TestForm(std::make_shared<testing::HandlerLog>()));
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("Текст"),
                  QMessageBox::Ok, form.window());
  EXPECT_EQ(box.palette().color(QPalette::Window), DarkDesktop::Palette().color(QPalette::Window));
  EXPECT_EQ(box.palette().color(QPalette::WindowText),
            DarkDesktop::Palette().color(QPalette::WindowText));
  EXPECT_EQ(box.style(), QApplication::style());
  EXPECT_NE(form.window()->style(), QApplication::style());
}

}  // namespace
}  // namespace frame::qt
