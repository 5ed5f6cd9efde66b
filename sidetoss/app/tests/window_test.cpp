#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QWidget>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dark_desktop.h"
#include "frame/qt/loaded_form.h"
#include "scaled_pictures.h"
#include "shown_form.h"
#include "sidetoss/controls.h"
#include "sidetoss/form1.h"

namespace sidetoss {
namespace {

using frame::ControlId;

const std::array<ControlId, 4> kResultBoxes = {kInitialSpeedOutput, kFinalSpeedOutput,
                                               kInitialEnergyOutput, kFinalEnergyOutput};

const QColor kGreen(0, 128, 0);           // the drop shadows
const QColor kLightGreen(152, 219, 130);  // the form

// Form1 as the program loads and shows it; failures are noted instead of shown in a message box.
class Window : public frame::qt::ShownForm {
 public:
  explicit Window(double scale = 1) : ShownForm(DescribeForm1(), scale) {}

  // Types the three measurements and presses Calculate with the mouse.
  void calculate(const char* h, const char* s, const char* t) {
    textBox(kHeightInput)->setText(h);
    textBox(kDistanceInput)->setText(s);
    textBox(kTimeInput)->setText(t);
    click(kCalculateButton);
  }
  std::vector<std::string> results() const {
    std::vector<std::string> texts;
    for (const ControlId& box : kResultBoxes)
      texts.push_back(textBox(box)->text().toStdString());
    return texts;
  }
};

TEST(SidetossWindowTest, OpensWithItsTitleAllBoxesEmptyAndEveryControlShown) {
  Window window;
  QWidget* top = window.loaded().window();
  EXPECT_EQ(top->windowTitle(), QString::fromUtf8("Закон сохранения энергии: эксперимент"));
  EXPECT_EQ(top->size(), QSize(960, 578));

  const frame::FormDescription description = DescribeForm1();
  for (const frame::Control& control : description.controls) {
    const ControlId& id = frame::IdOf(control);
    QWidget* widget = window.widget(id);
    ASSERT_NE(widget, nullptr) << id.toString();
    EXPECT_TRUE(widget->isVisible()) << id.toString();
    EXPECT_TRUE(widget->isEnabled()) << id.toString();
    const ControlId& container = frame::ContainerOf(control);
    EXPECT_EQ(widget->parentWidget(), container.isForm() ? top : window.widget(container))
        << id.toString();
  }
  for (const ControlId& box : {kHeightInput, kDistanceInput, kTimeInput, kInitialSpeedOutput,
                               kFinalSpeedOutput, kInitialEnergyOutput, kFinalEnergyOutput})
    EXPECT_EQ(window.textBox(box)->text(), QString()) << box.toString();
  EXPECT_TRUE(window.errors().empty());
}

// The small digits and the fractions stand where they compose V0, E0 = mgh + mV0²/2 and
// E = mV²/2: their offsets in pixels from the top-left corner of the caption they belong to.
struct Composition {
  int part;     // member of Label1
  int caption;  // member of Label1
  QPoint offset;
};

TEST(SidetossWindowTest, ComposedCaptionsStandInTheirGaps) {
  const Composition compositions[] = {
      {8, 6, {304, 8}},      // the 0 of V0 in the gap before the colon
      {9, 15, {16, 13}},     // the 0 of E0 after the Е
      {16, 15, {128, -8}},   // mV over the bar
      {11, 15, {164, 0}},    // its 0
      {20, 15, {168, -16}},  // and its square, higher
      {17, 15, {144, 24}},   // 2 under the bar
      {19, 14, {56, -8}},    // mV over the bar of E
      {10, 14, {95, -16}},   // its square
      {18, 14, {48, 24}},    // 2 under the bar
  };
  Window window;
  for (const Composition& c : compositions) {
    const QWidget* part = window.widget({"Label1", c.part});
    const QWidget* caption = window.widget({"Label1", c.caption});
    EXPECT_EQ(part->pos() - caption->pos(), c.offset) << "Label1(" << c.part << ")";
    EXPECT_EQ(part->parentWidget(), caption->parentWidget());
  }
}

// The two frames and the two buttons cast green shadows 8 pixels wide along their right and
// bottom edges; what lies outside the shadow stays the form's colour.
TEST(SidetossWindowTest, FramesAndButtonsCastGreenShadows) {
  Window window;
  const QImage image = frame::qt::GrabPixels(window.loaded().window());
  for (const char* name : {"Frame1(0)", "Frame1(1)", "Cmd1", "Cmd2"}) {
    const QWidget* widget = window.loaded().window()->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    const QRect r(widget->mapTo(window.loaded().window(), QPoint(0, 0)), widget->size());
    const int middleY = r.top() + r.height() * 2 / 3;
    const int middleX = r.left() + r.width() / 2;
    EXPECT_EQ(image.pixelColor(r.right() + 4, middleY), kGreen) << name << " right";
    EXPECT_EQ(image.pixelColor(middleX, r.bottom() + 4), kGreen) << name << " bottom";
    EXPECT_EQ(image.pixelColor(r.right() + 4, r.top() + 2), kLightGreen) << name << " top right";
  }
}

TEST(SidetossWindowTest, TabVisitsTheFlightTimeAfterTheResults) {
  Window window;
  EXPECT_EQ(window.focused(), "Cmd1");
  QStringList visited;
  for (int i = 0; i < 9; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << window.focused();
  }
  EXPECT_EQ(visited, (QStringList{"Cmd2", "Text1", "Text2", "Text4", "Text5", "Text6", "Text7",
                                  "Text3", "Cmd1"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(window.focused(), "Text3");
}

TEST(SidetossWindowTest, CalculateShowsTheFourResults) {
  Window window;
  window.calculate("1.2", "2", "0.5");
  EXPECT_EQ(window.results(), (std::vector<std::string>{"4", "6.325346", "19.76", "20.005"}));
  EXPECT_TRUE(window.failures().empty());
}

struct FailingPress {
  const char* name;
  const char* h;
  const char* s;
  const char* t;
  frame::FailureKind kind;
  friend void PrintTo(const FailingPress& press, std::ostream* out) { *out << press.name; }
};

class FailingCalculateWindowTest : public testing::TestWithParam<FailingPress> {};

TEST_P(FailingCalculateWindowTest, ReportsTheFailureAndLeavesTheResultsAndTheWindow) {
  const FailingPress& press = GetParam();
  Window window;
  const std::vector<std::string> before = {"V0", "V", "E0", "E"};
  for (std::size_t i = 0; i < kResultBoxes.size(); ++i)
    window.textBox({kResultBoxes[i]})->setText(QString::fromStdString(before[i]));

  window.calculate(press.h, press.s, press.t);
  EXPECT_EQ(window.failures(), std::vector<frame::FailureKind>{press.kind});
  EXPECT_EQ(window.results(), before);
  EXPECT_EQ(window.textBox(kTimeInput)->text(), QString::fromUtf8(press.t));
  EXPECT_TRUE(window.loaded().window()->isVisible());
  EXPECT_FALSE(window.loaded().unloaded());

  // The window goes on working.
  window.calculate("1", "1", "1");
  EXPECT_EQ(window.results(), (std::vector<std::string>{"1", "9.850888", "10.3", "48.52"}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingCalculateWindowTest,
    testing::Values(FailingPress{"AllEmpty", "", "", "", frame::FailureKind::Overflow},
                    FailingPress{"CommaTime", "1", "2", "0,5", frame::FailureKind::DivisionByZero}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen reader calls each box by its row's caption and unit and each button by its caption.
TEST(SidetossWindowTest, BoxesAndButtonsAreNamedForScreenReaders) {
  Window window;
  const std::pair<ControlId, const char*> names[] = {
      {kHeightInput, "Высота h, м"},
      {kDistanceInput, "Горизонтальная дальность полета s, м"},
      {kTimeInput, "Время полета t, с"},
      {kInitialSpeedOutput, "Начальная скорость тела V0, м/с"},
      {kFinalSpeedOutput, "Конечная скорость тела V, м/с"},
      {kInitialEnergyOutput, "Начальная механическая энергия E0, Дж/кг"},
      {kFinalEnergyOutput, "Конечная механическая энергия E, Дж/кг"},
      {kCalculateButton, "Считать"},
      {kExitButton, "Выход"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(window.widget(control)->accessibleName(), QString(name)) << control.toString();
}

// Run with a Russian system locale (see CMakeLists.txt): the results show the decimal comma,
// while the inputs are still read with the point.
TEST(RussianSettingsTest, ResultsShowTheDecimalComma) {
  ASSERT_EQ(QLocale::system().decimalPoint(), ",")
      << "needs a Russian system locale, e.g. LC_ALL=ru_RU.UTF-8";
  Window window;
  window.calculate("1", "1", "1");
  EXPECT_EQ(window.results(), (std::vector<std::string>{"1", "9,850888", "10,3", "48,52"}));
  window.calculate("1.2", "2", "0.5");
  EXPECT_EQ(window.results(), (std::vector<std::string>{"4", "6,325346", "19,76", "20,005"}));
}

// Under a dark desktop theme (its palette, its widget style, its font) the window is the same
// picture, pixel for pixel, fresh and after Calculate: its system colours, its style and its
// default font are its own.
TEST(SidetossDesktopThemeTest, ADarkDesktopChangesNoPixelOfTheWindow) {
  const auto pictures = [] {
    Window window;
    const QImage fresh = frame::qt::GrabPixels(window.window());
    window.calculate("1.2", "2", "0.5");
    return std::pair{fresh, frame::qt::GrabPixels(window.window())};
  };
  const auto [fresh, after] = pictures();
  frame::qt::testing::DarkDesktop desktop;
  const auto [darkFresh, darkAfter] = pictures();
  EXPECT_EQ(frame::qt::testing::DifferingPixels(fresh, darkFresh), 0);
  EXPECT_EQ(frame::qt::testing::DifferingPixels(after, darkAfter), 0);
}

// Below 1 the window is shown smaller (as QT_SCALE_FACTOR asks for, or a small screen needs);
// above 1 Qt paints it on more device pixels to a logical pixel. Either way it shows what it shows
// at 1, fresh and with results: every box, button, caption and fraction, nothing black.
class ScaledWindowTest : public testing::TestWithParam<double> {};

TEST_P(ScaledWindowTest, ShowsWhatItShowsAtOneFreshAndWithResults) {
  const double scale = GetParam();
  const double windowScale = scale < 1 ? scale : 1;
  const double ratio = scale / windowScale;
  std::vector<QImage> atOne;
  {
    Window window;
    atOne.push_back(frame::qt::GrabPixels(window.window()));
    window.calculate("1.2", "2", "0.5");
    atOne.push_back(frame::qt::GrabPixels(window.window()));
  }
  Window window(windowScale);
  const QImage fresh = frame::qt::GrabPixelsAt(window.window(), ratio);
  EXPECT_EQ(fresh.size(), QSize(int(std::lround(960 * scale)), int(std::lround(578 * scale))));
  window.calculate("1.2", "2", "0.5");
  const QImage calculated = frame::qt::GrabPixelsAt(window.window(), ratio);
  EXPECT_EQ(window.results()[0], "4");
  frame::qt::ExpectShowsWhatItShowsAtOne("fresh", atOne[0], fresh, scale);
  frame::qt::ExpectShowsWhatItShowsAtOne("with results", atOne[1], calculated, scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindowTest, testing::Values(0.5, 0.75, 0.9, 1.25, 1.5),
                         [](const auto& info) {
                           return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });

}  // namespace
}  // namespace sidetoss
