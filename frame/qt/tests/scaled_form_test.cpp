// A form shown at another scale than its layout's: smaller where a scale below 1 is asked for, and
// smaller still where it would not fit its screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/lesson_frame.h"
#include "frame/qt/loaded_form.h"
#include "platform/window_platform.h"
#include "scaled_pictures.h"
#include "shown_form.h"
#include "test_form.h"

namespace frame::qt {
namespace {

QRect PlaceInWindow(const LoadedForm& loaded, QWidget* widget) {
  return {widget->mapTo(loaded.window(), QPoint(0, 0)), widget->size()};
}

class HalfScaleTest : public ::testing::Test {
 protected:
  LoadedForm loaded{testing::TestForm(std::make_shared<testing::HandlerLog>()),
                    [](QWidget*, const NumericFailure&) {}, [](QWidget*, const std::string&) {},
                    WindowDecoration::BySystem, 0.5};
};

struct PlaceCase {
  ControlId id;
  QRect place;
};

// Every place and size of the test form halved and rounded to the nearest pixel, halves away
// from zero: 41 pixels become 21, 169 become 85; a picture from its scaled left edge to its
// scaled right edge.
TEST_F(HalfScaleTest, PlacesEveryControlAtHalfItsLayout) {
  EXPECT_EQ(loaded.window()->size(), QSize(200, 150));
  const PlaceCase cases[] = {
      {{"Frame1", 0}, {5, 5, 100, 60}}, {{"Text1"}, {15, 25, 50, 21}},
      {{"Pic1"}, {110, 5, 85, 60}},     {{"Pic2"}, {110, 65, 85, 50}},
      {{"Cmd1"}, {5, 100, 85, 21}},     {{"Shape1"}, {9, 104, 85, 21}},
      {{"Label2"}, {5, 70, 100, 25}},   {{"Line1"}, {162, 12, 8, 1}},
      {{"Image1"}, {161, 10, 3, 20}},  // 98..103 and 5..45 pixels halved: 49..52, 3..23
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.id.toString());
    EXPECT_EQ(PlaceInWindow(loaded, loaded.widget(c.id)), c.place);
  }
  // The sunken border stays two pixels wide.
  EXPECT_EQ(PlaceInWindow(loaded, loaded.drawingArea({"Pic1"})), QRect(112, 7, 81, 56));
}

struct FontCase {
  ControlId id;
  int pixelSize;
};

TEST_F(HalfScaleTest, FontsAreHalvedInWholePixels) {
  const FontCase cases[] = {
      {{"Frame1", 0}, 14},  // 27 pixels (20.25 pt) halved: 13.5, rounded away from zero
      {{"Text1"}, 12},      // 24 (18 pt)
      {{"Label1", 1}, 10},  // 19 (14.25 pt)
      {{"Label2"}, 8},      // 16 (12 pt)
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.id.toString());
    EXPECT_EQ(loaded.widget(c.id)->font().pixelSize(), c.pixelSize);
  }
  EXPECT_EQ(loaded.drawingArea({"Pic1"})->font().pixelSize(), 12);
}

// Before any Scale a canvas counts in twips of the layout: 15 to a pixel as laid out, 30 to a
// pixel of a window shown at half its size.
TEST_F(HalfScaleTest, CanvasTwipsAreTwipsOfTheLayout) {
  for (const char* name : {"Label3", "Line1", "Image1"})  // the controls on Pic1
    loaded.form().setVisible({name}, false);
  Canvas& canvas = loaded.form().canvas({"Pic1"});
  canvas.Line(0, 300, 1500, 300, 0x00000000u);
  const QImage image = GrabPixels(loaded.drawingArea({"Pic1"}));
  for (int x = 0; x <= 50; ++x)
    EXPECT_EQ(image.pixelColor(x, 10), QColor(Qt::black)) << x;
  EXPECT_EQ(image.pixelColor(51, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::white));
}

// The message box of a failure is as much smaller as its window.
int FailureBoxFontPixels(double scale) {
  LoadedForm loaded(testing::TestForm(std::make_shared<testing::HandlerLog>()),
                    ShowFailureMessageBox, ShowErrorMessageBox, WindowDecoration::BySystem, scale);
  loaded.show();
  int pixels = 0;
  QTimer::singleShot(0, [&pixels] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      pixels = QFontInfo(box->font()).pixelSize();
      box->accept();
    }
  });
  qobject_cast<QPushButton*>(loaded.widget({"Cmd1"}))->click();  // fails with an overflow
  return pixels;
}

TEST(ScaledFailureBoxTest, TextIsAsMuchSmallerAsTheWindow) {
  const int atOne = FailureBoxFontPixels(1);
  ASSERT_GT(atOne, 0);
  EXPECT_EQ(FailureBoxFontPixels(0.5), std::lround(atOne * 0.5));
}

// A window larger than the screen (1024 x 768 here): shown smaller by the one largest factor at
// which it and its decoration fit, and placed on the screen by the placement rule.
TEST(TooLargeFormTest, IsShownSmallerEvenlyAndPlacedOnTheScreen) {
  FormDescription description = testing::TestForm(std::make_shared<testing::HandlerLog>());
  description.window.clientWidth = 1500 * 15;
  description.window.clientHeight = 1000 * 15;
  LoadedForm loaded(std::move(description), [](QWidget*, const NumericFailure&) {});
  Form& form = loaded.form();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize client = loaded.window()->size();
  const double outerWidth = form.width() / 15;
  const double outerHeight = form.height() / 15;
  EXPECT_LE(outerWidth, screen.width());
  EXPECT_LE(outerHeight, screen.height());
  // The largest factor: the tighter axis is filled to within the rounding of a pixel.
  EXPECT_GE(std::max(outerWidth - screen.width(), outerHeight - screen.height()), -1);
  EXPECT_NEAR(client.width() / 1500.0, client.height() / 1000.0, 1 / 1000.0);
  PlaceOnScreen(form);
  const QPoint corner = loaded.window()->pos();  // not shown: its outer corner
  EXPECT_GE(corner.x(), screen.left());
  EXPECT_GE(corner.y(), screen.top());
  EXPECT_EQ(corner.x(), screen.left() + int(std::floor((screen.width() - outerWidth) / 2)));
  EXPECT_EQ(corner.y(), screen.top() + int(std::floor((screen.height() - outerHeight) / 3)));
}

// Below 1 the form is made smaller by its own scale; above 1 Qt paints it on more device pixels.
// Either way the test form shows what it shows at 1, its canvas drawn: the frame and its caption,
// the text box, both buttons and the shadow, the labels, the picture boxes, the line and the
// picture on Pic1.
class ScaledTestFormTest : public ::testing::TestWithParam<double> {};

QImage DrawnTestForm(double windowScale, double ratio) {
  ShownForm shown(testing::TestForm(std::make_shared<testing::HandlerLog>()), windowScale);
  Canvas& canvas = shown.loaded().form().canvas({"Pic1"});
  canvas.Scale(0, 0, 10, 10);
  canvas.Line(1, 1, 9, 1, 0x000000FFu);
  canvas.Line(1, 8, 4, 8, 0x00FF0000u);
  canvas.Line(1, 2, 1, 9, 0x00000000u);
  canvas.FilledBox(6, 4, 2.5f, 5.5f, 0x00008000u);
  return GrabPixelsAt(shown.window(), ratio);
}

TEST_P(ScaledTestFormTest, ShowsWhatItShowsAtOne) {
  const double scale = GetParam();
  const double windowScale = scale < 1 ? scale : 1;
  const QImage atOne = DrawnTestForm(1, 1);
  const QImage image = DrawnTestForm(windowScale, scale / windowScale);
  EXPECT_EQ(image.size(), QSize(int(std::lround(400 * scale)), int(std::lround(300 * scale))));
  const std::vector<std::string> unlike = CellsUnlike(atOne, image, scale);
  std::string cells;
  for (const std::string& cell : unlike)
    cells += " [" + cell + "]";
  EXPECT_TRUE(unlike.empty()) << "cells unlike those at 1:" << cells;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTestFormTest, ::testing::Values(0.5, 0.75, 0.9, 1.25, 1.5),
                         [](const auto& info) {
                           return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });

// QT_SCALE_FACTOR below 1 is taken from Qt (which paints widgets wrongly below 1) and becomes the
// window's own scale; any other value is left to Qt.
struct ScaleFactorCase {
  const char* name;
  const char* value;  // nullptr: not set
  double scale;
  const char* left;  // what QT_SCALE_FACTOR is afterwards; nullptr: not set
};

const ScaleFactorCase kScaleFactors[] = {
    {"half", "0.5", 0.5, nullptr},
    {"three_quarters", "0.75", 0.75, nullptr},
    {"nine_tenths", "0.9", 0.9, nullptr},
    {"one", "1", 1, "1"},
    {"one_and_a_half", "1.5", 1, "1.5"},
    {"zero", "0", 1, "0"},
    {"negative", "-0.5", 1, "-0.5"},
    {"no_number", "klein", 1, "klein"},
    {"empty", "", 1, ""},
    {"unset", nullptr, 1, nullptr},
};

class TakeScaleBelowOneTest : public ::testing::TestWithParam<ScaleFactorCase> {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv("QT_SCALE_FACTOR"))
      saved_ = value;
  }
  void TearDown() override {
    if (saved_)
      setenv("QT_SCALE_FACTOR", saved_->c_str(), 1);
    else
      unsetenv("QT_SCALE_FACTOR");
  }

 private:
  std::optional<std::string> saved_;
};

TEST_P(TakeScaleBelowOneTest, TakesOnlyAFactorBelowOne) {
  const ScaleFactorCase& c = GetParam();
  if (c.value)
    setenv("QT_SCALE_FACTOR", c.value, 1);
  else
    unsetenv("QT_SCALE_FACTOR");
  EXPECT_EQ(TakeScaleBelowOne(), c.scale);
  const char* left = std::getenv("QT_SCALE_FACTOR");
  if (c.left)
    EXPECT_STREQ(left, c.left);
  else
    EXPECT_EQ(left, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Values, TakeScaleBelowOneTest, ::testing::ValuesIn(kScaleFactors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frame::qt
