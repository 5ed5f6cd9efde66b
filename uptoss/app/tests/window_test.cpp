#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dark_desktop.h"
#include "frame/qt/loaded_form.h"
#include "scaled_pictures.h"
#include "shown_form.h"
#include "uptoss/controls.h"
#include "uptoss/decorations.h"
#include "uptoss/form1.h"

namespace uptoss {
namespace {

using frame::ControlId;

const QColor kRed(255, 0, 0);       // the body
const QColor kDarkRed(192, 0, 0);   // Ek
const QColor kDarkBlue(0, 0, 128);  // Ep
const QColor kBlack(0, 0, 0);       // E
const QColor kWhite(255, 255, 255);
const QColor kOrange(255, 128, 0);  // the buttons' shadows

// Form1 as the program loads and shows it; failures are noted instead of shown in a message box.
class Window : public frame::qt::ShownForm {
 public:
  explicit Window(double scale = 1) : ShownForm(DescribeForm1(), scale) {}

  // Types the inputs and presses Start with the mouse.
  void start(const char* V0, const char* t) {
    textBox(kInitialSpeedInput)->setText(V0);
    textBox(kTimeInput)->setText(t);
    click(kStartButton);
  }
};

int CountPixels(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += image.pixelColor(x, y) == colour;
  }
  return count;
}

// The rows of one column painted in the colour, as [first, last]; {-1, -1} when there is none,
// and {-2, -2} when they are not one run.
std::pair<int, int> RunInColumn(const QImage& image, int x, const QColor& colour) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixelColor(x, y) != colour)
      continue;
    if (first == -1)
      first = y;
    if (last != -1 && last != y - 1)
      return {-2, -2};
    last = y;
  }
  return {first, last};
}

std::pair<int, int> RunInRow(const QImage& image, int y, const QColor& colour) {
  return RunInColumn(image.transformed(QTransform(0, 1, 1, 0, 0, 0)), y, colour);
}

TEST(FreshWindowTest, OpensWithTheDecorationsHiddenAndOnlyV0Typed) {
  Window window;
  QWidget* top = window.loaded().window();
  EXPECT_EQ(top->windowTitle(), QString());
  EXPECT_EQ(top->size(), QSize(994, 682));
  EXPECT_EQ(top->minimumSize(), top->maximumSize());
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(top->windowFlags() & Qt::WindowCloseButtonHint);

  for (const ControlId& decoration : Decorations()) {
    EXPECT_FALSE(window.loaded().widget(decoration)->isVisible()) << decoration.toString();
  }
  for (const ControlId& shown :
       {ControlId{"Label1", 0}, ControlId{"Label1", 1}, ControlId{"Label2", 0}, ControlId{"Label6"},
        ControlId{"Shape1"}, ControlId{"Shape2"}}) {
    EXPECT_TRUE(window.widget(shown)->isVisible()) << shown.toString();
  }
  EXPECT_EQ(window.textBox(kInitialSpeedInput)->text(), "20");
  EXPECT_EQ(window.textBox(kInitialSpeedInput)->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  for (const ControlId& empty : {kVelocityOutput, kHeightOutput, kTimeInput}) {
    EXPECT_EQ(window.textBox(empty)->text(), QString()) << empty.toString();
  }
  EXPECT_EQ(CountPixels(window.pixels(kHeightScene), kWhite),
            window.pixels(kHeightScene).width() * window.pixels(kHeightScene).height());
}

TEST(FreshWindowTest, TabVisitsTheControlsInOrderAndComesBack) {
  Window window;
  const QStringList expected = {"Pic2", "Text4", "Text1", "Text2", "Text3",
                                "Cmd2", "Cmd1",  "Pic1",  "Pic2"};
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(window.focused(), "Pic1");
  QStringList visited;
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << window.focused();
  }
  EXPECT_EQ(visited, expected);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(window.focused(), "Pic1");
}

// The drop shadows show as orange bands along the right and bottom edges of the buttons.
TEST(FreshWindowTest, ButtonsLieAboveTheirShadows) {
  Window window;
  const QImage image = frame::qt::GrabPixels(window.loaded().window());
  // Frame2 is at (360, 6840) twips, Cmd1 at its corner, 2535 x 615; Shape1 120 twips further.
  const int rightBand = (360 + 2535 + 60) / 15, middleOfButton = (6840 + 300) / 15;
  EXPECT_EQ(image.pixelColor(rightBand, middleOfButton), kOrange);
  const int bottomBand = (6840 + 615 + 60) / 15, middleAcross = (360 + 1200) / 15;
  EXPECT_EQ(image.pixelColor(middleAcross, bottomBand), kOrange);
  EXPECT_NE(image.pixelColor(middleAcross, middleOfButton), kOrange);
}

TEST(StartedWindowTest, AtOnceStandsTheBodyOnTheGroundAndDrawsBars200_0_200) {
  Window window;
  window.start("20", "");
  EXPECT_EQ(window.textBox(kHeightOutput)->text(), "0");
  EXPECT_EQ(window.textBox(kVelocityOutput)->text(), "20");
  for (const ControlId& decoration : Decorations()) {
    EXPECT_TRUE(window.loaded().widget(decoration)->isVisible()) << decoration.toString();
  }

  // Pic1 after Scale (-1, -5)-(15, 30) on 413 x 245 pixels: column (x + 1) * 413 / 16, row
  // (y + 5) * 245 / 35 = (y + 5) * 7, each floored.
  const QImage pic1 = window.pixels(kHeightScene);
  ASSERT_EQ(pic1.size(), QSize(413, 245));
  // The body, x from 7 to 8 and y from 23 to 25: columns 206.5 to 232.3, rows 196 to 210.
  EXPECT_EQ(RunInColumn(pic1, 219, kRed), std::pair(196, 210));  // x = 7.5: 219.4
  EXPECT_EQ(RunInRow(pic1, 203, kRed), std::pair(206, 232));     // y = 24
  // The ground y = 25 is row 210 too, so the body stands on it; either side of the body it is
  // black: x = 10 is 283.9, x = 5 is 154.9.
  EXPECT_EQ(pic1.pixelColor(283, 210), kBlack);
  EXPECT_EQ(pic1.pixelColor(154, 210), kBlack);
  EXPECT_EQ(RunInColumn(pic1, 283, kBlack), std::pair(210, 210));

  // Pic2 after Scale (0, 0)-(18, 220) on 417 x 377 pixels: column x * 417 / 18, row
  // y * 377 / 220. The bottom edge y = 220 is row 377, just below the last row 376.
  const QImage pic2 = window.pixels(kEnergyBars);
  ASSERT_EQ(pic2.size(), QSize(417, 377));
  // Ek 200 and E 200 rise from the edge to y = 20: rows 34.3 to 376.
  const std::pair fullBar(34, 376);
  EXPECT_EQ(RunInColumn(pic2, 34, kDarkRed), fullBar);  // x = 1.5: 34.75
  // y = 100 is row 171.4; x from 1 to 5 is columns 23.2 to 115.8.
  EXPECT_EQ(RunInRow(pic2, 171, kDarkRed), std::pair(23, 115));
  EXPECT_EQ(RunInColumn(pic2, 382, kBlack), fullBar);           // x = 16.5: 382.25
  EXPECT_EQ(RunInRow(pic2, 376, kBlack), std::pair(301, 393));  // x 13 to 17: 301.2 to 393.8
  // Ep 0 is a box of no height on the edge, row 377: it shows nothing.
  EXPECT_EQ(CountPixels(pic2, kDarkBlue), 0);
  EXPECT_TRUE(window.failures().empty());
}

// The arrow of g overlaps the left 45 twips of the letter's box; the letter and its bar lie above
// the arrow's white margin there.
TEST(StartedWindowTest, TheLetterGLiesAboveItsArrow) {
  Window window;
  window.start("20", "1");
  const QImage pic1 = window.pixels(kHeightScene);
  const QColor maroon(128, 0, 0);
  const int left = 4800 / 15, top = 1320 / 15;  // Label9 and the start of Line2
  EXPECT_EQ(pic1.pixelColor(left, top), maroon);
  int ink = 0;
  for (int x = left; x < left + 3; ++x) {
    for (int y = top + 1; y < top + 495 / 15; ++y)
      ink += pic1.pixelColor(x, y) != kWhite;
  }
  EXPECT_GT(ink, 0) << "the left edge of the g is hidden";
}

// Past the landing: the body lies below the bottom edge, and Ek (312.5) runs past the top.
TEST(StartedWindowTest, After4_5sTheBodyIsOutOfSightAndEkFillsTheHeight) {
  Window window;
  window.start("20", "4.5");
  EXPECT_EQ(window.textBox(kHeightOutput)->text(), "-11.25");
  EXPECT_EQ(window.textBox(kVelocityOutput)->text(), "-25");
  EXPECT_EQ(CountPixels(window.pixels(kHeightScene), kRed), 0);

  // Pic2 as at once: column x * 417 / 18, row y * 377 / 220, the bottom edge row 377.
  const QImage pic2 = window.pixels(kEnergyBars);
  ASSERT_EQ(pic2.size(), QSize(417, 377));
  // Ek 312.5 runs past the top: from -92.5 * 377 / 220 = -158.5, so every row 0 to 376.
  EXPECT_EQ(RunInColumn(pic2, 34, kDarkRed), std::pair(0, 376));  // x = 1.5: 34.75
  EXPECT_EQ(RunInColumn(pic2, 382, kBlack), std::pair(34, 376));  // E 200 up to y = 20: 34.3
  // Ep -112.5 reaches down from the edge, from row 377 on, off the area: nothing of it shows
  // anywhere, the last row 376 included.
  EXPECT_EQ(CountPixels(pic2, kDarkBlue), 0);
}

// Ek and E leave the single range: both texts are written and the height scene drawn, then the
// failure is reported and no bar is drawn; the window goes on working.
TEST(StartedWindowTest, OverflowWritesTheTextsDrawsNoBarAndKeepsTheWindowWorking) {
  Window window;
  window.start("1e20", "");
  EXPECT_EQ(window.failures(), std::vector{frame::FailureKind::Overflow});
  EXPECT_TRUE(window.errors().empty());
  EXPECT_EQ(window.textBox(kHeightOutput)->text(), "0");
  EXPECT_EQ(window.textBox(kVelocityOutput)->text(), "1E+20");
  EXPECT_GT(CountPixels(window.pixels(kHeightScene), kRed), 0);
  const QImage pic2 = window.pixels(kEnergyBars);
  for (const QColor& bar : {kDarkRed, kDarkBlue, kBlack})
    EXPECT_EQ(CountPixels(pic2, bar), 0);

  window.start("20", "1");
  EXPECT_EQ(window.failures().size(), 1u);
  EXPECT_EQ(window.textBox(kHeightOutput)->text(), "15");
  EXPECT_EQ(window.textBox(kVelocityOutput)->text(), "10");
  EXPECT_GT(CountPixels(window.pixels(kEnergyBars), kDarkRed), 0);
}

// A screen reader calls each box by its row's caption and unit and each button by its caption;
// the canvases tell what the last Start drew, with the numbers as the boxes show them.
TEST(AccessibilityTest, ControlsAreNamedAndTheCanvasesDescribeTheLastStart) {
  Window window;
  const std::pair<ControlId, const char*> names[] = {
      {kInitialSpeedInput, "Начальная скорость V0, м/с"},
      {kTimeInput, "Время t, с"},
      {kHeightOutput, "Высота H, м"},
      {kVelocityOutput, "Скорость V, м/с"},
      {kStartButton, "Пуск"},
      {kExitButton, "Выход"},
      {kHeightScene, "Тело и шкала высоты"},
      {kEnergyBars, "Столбцы энергии"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(window.widget(control)->accessibleName(), QString(name)) << control.toString();
  // The title bar is empty, so the window needs a name of its own.
  EXPECT_EQ(window.window()->accessibleName(), QString("Бросок тела вертикально вверх"));
  EXPECT_EQ(window.window()->windowTitle(), QString());
  EXPECT_EQ(window.widget(kHeightScene)->accessibleDescription(), QString());

  window.start("20", "1.5");
  EXPECT_EQ(window.widget(kHeightScene)->accessibleDescription(),
            QString("Тело на высоте 18.75 м"));
  EXPECT_EQ(
      window.widget(kEnergyBars)->accessibleDescription(),
      QString("Кинетическая энергия 12.5 Дж/кг, потенциальная 187.5 Дж/кг, полная 200 Дж/кг"));
}

// Under a dark desktop theme (its palette, its widget style, its font) the window is the same
// picture, pixel for pixel, fresh and after Start: its system colours, its style and its default
// font are its own.
// Below 1 the window is shown smaller (as QT_SCALE_FACTOR asks for, or a small screen needs);
// above 1 Qt paints it on more device pixels to a logical pixel. Either way it shows what it shows
// at 1: every box, button and caption, both canvases after Start and the arrows, nothing black
// where there is nothing black at 1.
class ScaledWindowTest : public testing::TestWithParam<double> {};

TEST_P(ScaledWindowTest, ShowsWhatItShowsAtOneFreshAndAfterStart) {
  const double scale = GetParam();
  const double windowScale = scale < 1 ? scale : 1;
  const double ratio = scale / windowScale;
  std::vector<QImage> atOne;
  {
    Window window;
    atOne.push_back(frame::qt::GrabPixels(window.window()));
    window.start("20", "1");
    atOne.push_back(frame::qt::GrabPixels(window.window()));
  }
  Window window(windowScale);
  const QImage fresh = frame::qt::GrabPixelsAt(window.window(), ratio);
  EXPECT_EQ(fresh.size(), QSize(int(std::lround(994 * scale)), int(std::lround(682 * scale))));
  window.start("20", "1");
  const QImage started = frame::qt::GrabPixelsAt(window.window(), ratio);
  EXPECT_EQ(window.textBox({"Text3"})->text(), "15");
  frame::qt::ExpectShowsWhatItShowsAtOne("fresh", atOne[0], fresh, scale);
  frame::qt::ExpectShowsWhatItShowsAtOne("started", atOne[1], started, scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledWindowTest, testing::Values(0.5, 0.75, 0.9, 1.25, 1.5),
                         [](const auto& info) {
                           return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });

TEST(DesktopThemeTest, ADarkDesktopChangesNoPixelOfTheWindow) {
  const auto pictures = [] {
    Window window;
    const QImage fresh = frame::qt::GrabPixels(window.window());
    window.start("20", "1.5");
    return std::pair{fresh, frame::qt::GrabPixels(window.window())};
  };
  const auto [fresh, after] = pictures();
  frame::qt::testing::DarkDesktop desktop;
  const auto [darkFresh, darkAfter] = pictures();
  EXPECT_EQ(frame::qt::testing::DifferingPixels(fresh, darkFresh), 0);
  EXPECT_EQ(frame::qt::testing::DifferingPixels(after, darkAfter), 0);
}

}  // namespace
}  // namespace uptoss
