/*
 * Builds the sample form that testing::TestForm describes and checks the resulting Qt widgets:
 * their places, fonts, colours, stacking, accessibility, focus and keys, and how handler failures
 * are reported. Handlers append to a shared HandlerLog, so a test can tell which of them ran and
 * in what order. Tests on LoadedFormTest leave the window unshown and read its pixels through
 * GrabPixels, while those that need focus, clicks or the error lists use ShownForm. The expected
 * pixel positions all derive from one layout, so changing a control there shifts the sample points
 * of several tests.
 */
#include "frame/qt/loaded_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <stdexcept>

#include "frame/core/lesson_frame.h"
#include "shown_form.h"
#include "test_form.h"

namespace frame::qt {
namespace {

// Takes the lowest byte as red: 0xC0E0FF gives red 0xFF, green 0xE0, blue 0xC0. Blue is not
// masked, so the argument must fit in 24 bits, or QColor gets a component above 255 and is
// invalid.
QColor Rgb(std::uint32_t bgr) {
  return {int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int(bgr >> 16)};
}

// GoogleTest makes a new fixture for each test, so every test starts from a freshly built form and
// a log holding just the load event.
class LoadedFormTest : public ::testing::Test {
 protected:
  // Controls that belong to an array need their index, as Label1 does with 0 and 1; for the others
  // the default stands.
  QWidget* w(const char* name, int index = ControlId::kNoIndex) const {
    return loaded.widget({name, index});
  }
  // mapTo needs the window to be an ancestor of the widget, so pass only widgets of this form, and
  // not null.
  QRect placeInWindow(QWidget* widget) const {
    return {widget->mapTo(loaded.window(), QPoint(0, 0)), widget->size()};
  }
  // Grabs the window again at each call, so a change made between two calls is seen by the second.
  QColor pixel(int x, int y) const { return GrabPixels(loaded.window()).pixelColor(x, y); }
  // How many pixels of the window's rectangle have exactly this colour.
  int count(const QRect& area, QColor colour) const {
    // One grab serves the whole area, which is why loops over many pixels go through here rather
    // than through pixel().
    const QImage image = GrabPixels(loaded.window());
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: a height of 33
    // from row 208 ends at 240.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x)
        n += image.pixelColor(x, y) == colour;
    }
    return n;
  }

  // Must stay declared before the form: members are initialised in order, and the form's
  // description takes this log.
  std::shared_ptr<testing::HandlerLog> log = std::make_shared<testing::HandlerLog>();
  LoadedForm loaded{testing::TestForm(log)};  // built, not shown
};

TEST_F(LoadedFormTest, WindowIsFixedWithTitleAndCloseButtonOnly) {
  QWidget* window = loaded.window();
  EXPECT_EQ(window->size(), QSize(400, 300));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), QSize(400, 300));
  EXPECT_EQ(window->maximumSize(), QSize(400, 300));
  EXPECT_EQ(window->windowTitle(), QString("Проба"));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(log->events, std::vector<std::string>{"Load"});  // raised by the constructor
}

struct PlaceCase {
  ControlId id;
  QRect place;  // in the window's client area, pixels
};

// Places are compared in window coordinates, whatever the nesting. Label3 lies 100 and 10 pixels
// into Pic1's drawing area, which starts at (222, 12), and so is expected at (322, 22).
TEST_F(LoadedFormTest, PlacesEveryControlInItsContainer) {
  const PlaceCase cases[] = {
      {{"Frame1", 0}, {10, 10, 200, 120}},
      {{"Text1"}, {30, 50, 100, 41}},  // from the frame's outer edge
      {{"Label1", 0}, {30, 100, 150, 30}},
      {{"Label1", 1}, {44, 108, 20, 20}},
      {{"Pic1"}, {220, 10, 170, 120}},  // border included
      {{"Pic2"}, {220, 129, 170, 100}},
      {{"Label3"}, {322, 22, 30, 30}},  // from the inside of Pic1's border
      {{"Line1"}, {322, 22, 16, 1}},    // 240 twips: 16 pixels
      {{"Image1"}, {320, 17, 5, 40}},   // the picture's own size
      {{"Cmd1"}, {10, 200, 169, 41}},
      {{"Cmd2"}, {200, 250, 169, 41}},
      {{"Shape1"}, {18, 208, 169, 41}},
      {{"Shape2"}, {250, 240, 60, 50}},
      {{"Label2"}, {10, 140, 200, 50}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.id.toString());
    QWidget* widget = loaded.widget(c.id);
    // Has to be an ASSERT, since the lines below dereference the widget.
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName().toStdString(), c.id.toString());
    EXPECT_EQ(placeInWindow(widget), c.place);
  }
  // Pic1's border takes two pixels on each side: 220 + 2 = 222 across, 170 - 4 = 166 wide and 120
  // - 4 = 116 high. Pic2 has none, so its drawing area equals the whole box.
  EXPECT_EQ(placeInWindow(loaded.drawingArea({"Pic1"})), QRect(222, 12, 166, 116));
  EXPECT_EQ(placeInWindow(loaded.drawingArea({"Pic2"})), QRect(220, 129, 170, 100));
  // Lookups answer null instead of throwing, both for an unknown name and for a control that has
  // no drawing area.
  EXPECT_EQ(loaded.widget({"Nothing"}), nullptr);
  EXPECT_EQ(loaded.drawingArea({"Text1"}), nullptr);
}

struct FontCase {
  ControlId id;
  int pixelSize;
  bool bold, italic, underline;
};

// Points become pixels at 96 to the inch, that is times 4/3: 20.25 pt gives 27 and 14.25 pt gives
// 19.
TEST_F(LoadedFormTest, FontsAreSetInPixelsAndResolveToLiberationSerif) {
  const FontCase cases[] = {
      {{"Frame1", 0}, 27, true, true, true},                                           // 20.25 pt
      {{"Text1"}, 24, true, false, false},                                             // 18 pt
      {{"Cmd1"}, 24, true, true, false},     {{"Label1", 1}, 19, true, false, false},  // 14.25 pt
      {{"Label2"}, 16, false, false, false},                                           // 12 pt
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.id.toString());
    const QFont font = loaded.widget(c.id)->font();
    // QFontInfo tells the font Qt really found, not the one asked for, so this fails on a machine
    // without Liberation Serif.
    EXPECT_EQ(QFontInfo(font).family(), QString("Liberation Serif"));
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.italic(), c.italic);
    EXPECT_EQ(font.underline(), c.underline);
  }
  const QFont print = loaded.drawingArea({"Pic1"})->font();
  EXPECT_EQ(print.pixelSize(), 24);
  EXPECT_TRUE(print.bold());
}

TEST_F(LoadedFormTest, PaintsBackgroundsShapesAndLines) {
  const QColor peach = Rgb(0xC0E0FF);
  EXPECT_EQ(pixel(5, 5), peach);                  // the form
  EXPECT_EQ(pixel(190, 60), peach);               // inside Frame1
  EXPECT_EQ(pixel(300, 100), QColor(Qt::white));  // Pic1's drawing area
  // Shape2 spans rows 240 to 289, but Cmd2 covers it from row 250 down. The outline is therefore
  // sampled at its top left corner and at (309, 249), the last free row of its right edge.
  EXPECT_EQ(pixel(250, 240), QColor(Qt::black));  // Shape2's outline...
  EXPECT_EQ(pixel(309, 249), QColor(Qt::black));
  EXPECT_EQ(pixel(251, 241), peach);               // ...round a transparent inside
  EXPECT_EQ(pixel(320, 30), QColor(33, 89, 104));  // Image1
  EXPECT_EQ(pixel(320, 17), QColor(Qt::white));    // its white top row
  EXPECT_EQ(pixel(40, 70), QApplication::palette().color(QPalette::Base));  // Text1's inside
  // Captions and labels in their colours.
  EXPECT_GT(count({18, 10, 120, 27}, Rgb(0x000080)), 20);  // "Данные:" in maroon
  // Exact matches alone count, so blended glyph edges are left out and the threshold is kept low.
  // The area also holds Label1(1), whose pixels would count if they had this colour.
  EXPECT_GT(count({30, 100, 150, 30}, Rgb(0x400000)), 20);
  auto* text1 = qobject_cast<QLineEdit*>(w("Text1"));
  ASSERT_NE(text1, nullptr);
  EXPECT_EQ(text1->palette().color(QPalette::Text), Rgb(0x400000));
  EXPECT_EQ(text1->text(), QString("20"));
  EXPECT_TRUE(text1->alignment() & Qt::AlignRight);
  auto* cmd1 = qobject_cast<QPushButton*>(w("Cmd1"));
  ASSERT_NE(cmd1, nullptr);
  EXPECT_EQ(cmd1->palette().color(QPalette::Button), Rgb(0x80C0FF));
  // Either property would let Return in a text box press the button.
  EXPECT_FALSE(cmd1->isDefault() || cmd1->autoDefault());
}

// Scans Label2's rectangle, columns 10 to 209 and rows 140 to 189, for the first and last row with
// dark pixels; their distance tells one line of text from several.
TEST_F(LoadedFormTest, WrappedLabelTakesSeveralLines) {
  const QImage image = GrabPixels(loaded.window());
  int firstRow = -1;
  int lastRow = -1;
  for (int y = 140; y < 190; ++y) {
    for (int x = 10; x < 210; ++x) {
      if (qGray(image.pixel(x, y)) < 100) {
        if (firstRow < 0)
          firstRow = y;
        lastRow = y;
      }
    }
  }
  // With no dark pixel at all firstRow is still -1, and the test stops here.
  ASSERT_GE(firstRow, 140);
  EXPECT_GT(lastRow - firstRow, 18);  // more than one 16-pixel line
}

TEST_F(LoadedFormTest, StacksWindowsAbovePaintedControlsAndEarlierAboveLater) {
  const QColor orange = Rgb(0x0080FF);
  // Cmd1 ends at column 178 and row 240, Shape1 at 186 and 248, so (184, 246) belongs to the
  // shadow alone.
  EXPECT_EQ(pixel(184, 246), orange);         // Shape1's band beside and below Cmd1
  EXPECT_EQ(pixel(100, 230), Rgb(0x80C0FF));  // Cmd1, above its shadow, in its face colour
  // The overlap of both: columns 18 to 178 and rows 208 to 240, 161 by 33 pixels. Not one pixel of
  // the shadow may show through the button.
  EXPECT_EQ(count({18, 208, 161, 33}, orange), 0);
  // Column 250 is Shape2's left outline, which would be black here if Cmd2 did not cover it.
  EXPECT_NE(pixel(250, 260), QColor(Qt::black));  // Cmd2 above Shape2
  // Pic2, listed first, covers the bottom row of Pic1's border.
  EXPECT_EQ(pixel(300, 129), Rgb(0xFFE0C0));
  // One row higher Pic2 has not begun, which proves that it overlaps by that single row.
  EXPECT_NE(pixel(300, 128), Rgb(0xFFE0C0));
  // Line1, listed before Image1, lies on top of it.
  EXPECT_EQ(pixel(322, 22), QApplication::palette().color(QPalette::Highlight));
  // Line1 is one pixel high, so the picture shows again in the next row.
  EXPECT_EQ(pixel(322, 23), QColor(33, 89, 104));
}

TEST_F(LoadedFormTest, HiddenControlsShowNothing) {
  Form& form = loaded.form();
  form.setVisible({"Line1"}, false);
  form.setVisible({"Image1"}, false);
  // Both Line1 and Image1 cover this pixel, so the white of Pic1 appears only once the two are
  // hidden.
  EXPECT_EQ(pixel(322, 22), QColor(Qt::white));
  EXPECT_EQ(pixel(320, 30), QColor(Qt::white));
  form.setVisible({"Image1"}, true);
  EXPECT_EQ(pixel(320, 30), QColor(33, 89, 104));
}

TEST_F(LoadedFormTest, TextsRoundTripInUtf8) {
  Form& form = loaded.form();
  form.setText({"Text1"}, "17,55 м");
  // Checked in the widget as well as through the form, since two wrong conversions could cancel
  // out in a round trip.
  EXPECT_EQ(qobject_cast<QLineEdit*>(w("Text1"))->text(), QString("17,55 м"));
  EXPECT_EQ(form.text({"Text1"}), "17,55 м");
}

// Names come from the description, a button without one is called by its caption, and the
// handlers' descriptions reach the widget; neither changes a pixel.
TEST_F(LoadedFormTest, AccessibleNamesAndDescriptionsReachTheWidgets) {
  // Taken before any accessibility call, for the comparison after the description is set.
  const QImage before = GrabPixels(loaded.window());
  EXPECT_EQ(w("Text1")->accessibleName(), QString("Скорость V0, м/с"));
  EXPECT_EQ(w("Pic1")->accessibleName(), QString("Рисунок"));
  QAccessibleInterface* pic1 = QAccessible::queryAccessibleInterface(w("Pic1"));
  ASSERT_NE(pic1, nullptr);
  EXPECT_EQ(pic1->role(), QAccessible::Graphic);
  EXPECT_EQ(w("Cmd1")->accessibleName(), QString("Пуск: проба"));
  // The widget's own property stays empty; the caption comes from the accessibility interface,
  // which falls back on the button's text.
  EXPECT_EQ(w("Cmd2")->accessibleName(), QString());
  QAccessibleInterface* cmd2 = QAccessible::queryAccessibleInterface(w("Cmd2"));
  ASSERT_NE(cmd2, nullptr);
  EXPECT_EQ(cmd2->text(QAccessible::Name), QString("Выход"));

  loaded.form().setAccessibleDescription({"Pic1"}, "Тело на высоте 17,55 м");
  // Asks the interface obtained earlier, so the new description must reach one already handed out.
  EXPECT_EQ(pic1->text(QAccessible::Description), QString("Тело на высоте 17,55 м"));
  EXPECT_EQ(GrabPixels(loaded.window()), before);
  EXPECT_THROW(loaded.form().setAccessibleDescription({"Pic9"}, "нет"), std::invalid_argument);
}

TEST_F(LoadedFormTest, MoveAndPlaceOnScreenWorkInTwips) {
  Form& form = loaded.form();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 15 twips.
  EXPECT_EQ(form.screenWidth(), static_cast<float>(screen.width() * 15));
  EXPECT_EQ(form.screenHeight(), static_cast<float>(screen.height() * 15));
  EXPECT_GE(form.width(), 400 * 15);  // the client area and the estimated decoration
  EXPECT_GE(form.height(), 300 * 15);
  form.move(434.5f, 840.333313f);  // 28.97 and 56.02 pixels
  EXPECT_EQ(loaded.window()->pos(), QPoint(29, 56));
  PlaceOnScreen(form);
  // PlaceOnScreen must agree with the placement rule computed from the same four measures, its
  // twips divided by 15 and rounded to the nearest pixel.
  const ScreenPlace place =
      ComputeScreenPlace(form.screenWidth(), form.width(), form.screenHeight(), form.height());
  EXPECT_EQ(loaded.window()->pos(),
            QPoint(int(std::lround(place.left / 15)), int(std::lround(place.top / 15))));
}

// The test form as a program shows it.
class ShownTestFormTest : public ::testing::Test {
 protected:
  QWidget* w(const char* name, int index = ControlId::kNoIndex) const {
    return shown.widget({name, index});
  }

  std::shared_ptr<testing::HandlerLog> log = std::make_shared<testing::HandlerLog>();
  ShownForm shown{testing::TestForm(log)};
};

TEST_F(ShownTestFormTest, TabCyclesThroughTheTabOrderBothWays) {
  // Without an active window QApplication::focusWidget() is null, and the key clicks below would
  // have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.window()));
  // Five stops, with the first repeated at the end so that the wrap-around is tested too.
  const char* order[] = {"Pic1", "Pic2", "Text1", "Cmd2", "Cmd1", "Pic1"};
  EXPECT_EQ(QApplication::focusWidget(), w("Pic1"));
  for (int i = 1; i <= 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w(order[i])) << order[i];
  }
  // Focus is on order[5], Pic1 again, so the first step back leads to order[4], Cmd1.
  for (int i = 4; i >= 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w(order[i])) << order[i];
  }
  // A click on a picture box, or on a control on it, focuses the box.
  QTest::mouseClick(shown.loaded().drawingArea({"Pic2"}), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), w("Pic2"));
  QTest::mouseClick(w("Label3"), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(QApplication::focusWidget(), w("Pic1"));
  for (const char* name : {"Frame1", "Label2", "Shape1"}) {
    // Frame1 is an array element and needs index 0; the other two are looked up with -1.
    EXPECT_EQ(shown.widget({name, name[0] == 'F' ? 0 : -1})->focusPolicy(), Qt::NoFocus) << name;
  }
}

// A focused command button is pressed by Return, the keypad's Enter and Space; Return in a text
// box presses nothing (there is no default button), nor does Return with Ctrl or Alt.
TEST_F(ShownTestFormTest, ReturnEnterAndSpacePressTheFocusedButtonOnly) {
  struct KeyCase {
    const char* tag;
    const char* focused;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // How many events the key adds to the log.
    int presses;
  };
  const KeyCase cases[] = {
      {"Return on Cmd1", "Cmd1", Qt::Key_Return, Qt::NoModifier, 1},
      {"keypad Enter on Cmd1", "Cmd1", Qt::Key_Enter, Qt::KeypadModifier, 1},
      {"Space on Cmd1", "Cmd1", Qt::Key_Space, Qt::NoModifier, 1},
      {"Ctrl+Return on Cmd1", "Cmd1", Qt::Key_Return, Qt::ControlModifier, 0},
      {"Alt+Return on Cmd1", "Cmd1", Qt::Key_Return, Qt::AltModifier, 0},
      {"Return in Text1", "Text1", Qt::Key_Return, Qt::NoModifier, 0},
      {"keypad Enter in Text1", "Text1", Qt::Key_Enter, Qt::KeypadModifier, 0},
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(shown.window()));
  for (const KeyCase& c : cases) {
    // The log already holds the load and earlier presses, so only its growth counts. Cmd1's
    // handler logs before it fails, so a failing press counts as well.
    const std::size_t before = log->events.size();
    w(c.focused)->setFocus();
    QTest::keyClick(w(c.focused), c.key, c.modifiers);
    EXPECT_EQ(log->events.size() - before, std::size_t(c.presses)) << c.tag;
  }
  // Return on Cmd2 (Exit) unloads the form as its click does.
  w("Cmd2")->setFocus();
  // Has to come last, because it unloads the form that the cases above use.
  QTest::keyClick(w("Cmd2"), Qt::Key_Return);
  EXPECT_TRUE(shown.loaded().unloaded());
}

// A paste far beyond Qt's default 32,767 characters stays whole in a text box.
TEST_F(ShownTestFormTest, TextBoxKeepsAVeryLongText) {
  // 40,003 characters in all; a text box left at Qt's default limit would cut off the end, 1.5
  // included.
  const std::string text = std::string(40000, '0') + "1.5";
  auto* edit = qobject_cast<QLineEdit*>(w("Text1"));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  // Selected text is replaced by the insert; otherwise the initial "20" would remain in the box.
  edit->selectAll();
  edit->insert(QString::fromStdString(text));  // what a paste does
  EXPECT_EQ(shown.loaded().form().text({"Text1"}), text);
}

TEST_F(ShownTestFormTest, FailureInClickIsPresentedAndTheWindowGoesOn) {
  shown.click({"Cmd1"});
  ASSERT_EQ(shown.failureMessages(), std::vector<std::string>{"Переполнение: проба"});
  EXPECT_EQ(shown.loaded().form().text({"Text1"}), "нажато");  // the step before the failure stays
  EXPECT_TRUE(shown.window()->isVisible());
  EXPECT_FALSE(shown.loaded().unloaded());
  shown.click({"Cmd1"});
  // The second click runs the handler again, so a failure neither disables the button nor stops
  // later reports.
  EXPECT_EQ(shown.failures().size(), 2u);
  EXPECT_EQ(log->events, (std::vector<std::string>{"Load", "Cmd1", "Cmd1"}));
  // Numeric failures and other exceptions are collected in separate lists; this one must not turn
  // up in both.
  EXPECT_TRUE(shown.errors().empty());
}

TEST_F(ShownTestFormTest, ExitAndCloseButtonUnload) {
  int unloads = 0;
  // Counts the calls, since unloaded() alone could not tell one unload from two.
  shown.loaded().onUnload([&] { ++unloads; });
  shown.click({"Cmd2"});
  EXPECT_TRUE(shown.loaded().unloaded());
  EXPECT_FALSE(shown.window()->isVisible());
  shown.window()->close();  // a second close does not unload twice
  EXPECT_EQ(unloads, 1);
}

TEST(LoadedFormTitleTest, EmptyCaptionShowsNoTextRatherThanTheProgramName) {
  FormDescription description = testing::TestForm(std::make_shared<testing::HandlerLog>());
  description.window.caption.clear();
  const ShownForm shown(std::move(description));
  EXPECT_EQ(shown.window()->windowTitle(), QString());
  // The native window exists only once the form is shown, hence ShownForm. Its title is a single
  // space because Qt would put the application's name in place of an empty one.
  EXPECT_EQ(shown.window()->windowHandle()->title(), QString(" "));
}

TEST(LoadedFormErrorsTest, LoadFailureAndOtherErrorsAreReported) {
  FormDescription description = testing::TestForm(std::make_shared<testing::HandlerLog>());
  // Sets a text and then fails, to show that what the load handler did before the failure is kept
  // and the form still appears.
  description.load = [](Form& form) {
    form.setText({"Text1"}, "5");
    throw NumericFailure(FailureKind::DivisionByZero);
  };
  // The first entry is the click of Cmd1, pressed below. Naming an unknown control raises an error
  // that is no NumericFailure and so belongs in errors(), not in failures().
  description.clicks.at(0).handler = [](Form& form) { form.setText({"Nothing"}, "x"); };
  ShownForm shown(std::move(description));
  EXPECT_EQ(shown.failureMessages(), std::vector<std::string>{"Деление на ноль"});
  EXPECT_EQ(shown.loaded().form().text({"Text1"}), "5");
  shown.click({"Cmd1"});
  ASSERT_EQ(shown.errors().size(), 1u);
  EXPECT_NE(shown.errors()[0].find("Nothing"), std::string::npos) << shown.errors()[0];
  EXPECT_TRUE(shown.window()->isVisible());
}

// Before building anything, every fault of the description is told at once.
TEST(LoadedFormErrorsTest, RefusesControlsOutsideAnyContainer) {
  FormDescription description = testing::TestForm(std::make_shared<testing::HandlerLog>());
  LabelControl stray;
  stray.id = {"Stray"};
  // Text1 exists, so the fault is its kind and not a missing name.
  stray.container = {"Text1"};  // no container
  description.controls.push_back(stray);
  description.tabOrder.push_back({"Nothing"});
  try {
    LoadedForm loaded(std::move(description));
    // Reached only if the constructor accepted the description; without it the test would pass
    // when nothing is thrown.
    ADD_FAILURE() << "built";
  } catch (const std::invalid_argument& error) {
    const std::string message = error.what();
    // Both faults are looked for in one message, so a check that stopped at the first would fail
    // here.
    EXPECT_NE(message.find("Stray is in Text1"), std::string::npos) << message;
    EXPECT_NE(message.find("the tab order names no control Nothing"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace frame::qt
