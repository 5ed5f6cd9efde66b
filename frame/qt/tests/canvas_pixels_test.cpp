#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "frame/qt/canvas_mapping.h"
#include "frame/qt/loaded_form.h"
#include "test_form.h"

namespace frame::qt {
namespace {

constexpr Colour kRed = 0x000000FFu;
constexpr Colour kBlue = 0x00FF0000u;
constexpr Colour kGreen = 0x0000FF00u;
constexpr Colour kBlack = 0x00000000u;
const QColor kWhite(Qt::white);

// Pic1 of the test form: a white drawing area of 166 x 116 pixels inside a sunken border.
class CanvasPixelsTest : public ::testing::Test {
 protected:
  Canvas& canvas() { return loaded.form().canvas({"Pic1"}); }
  QImage drawing() const { return GrabPixels(loaded.drawingArea({"Pic1"})); }
  // The inclusive rectangle of pixels unlike the background, or an empty one.
  static QRect drawn(const QImage& image, const QRect& within) {
    QRect result;
    for (int y = within.top(); y <= within.bottom(); ++y) {
      for (int x = within.left(); x <= within.right(); ++x) {
        if (image.pixelColor(x, y) != kWhite)
          result |= QRect(x, y, 1, 1);
      }
    }
    return result;
  }

  // Pic1 in user units that are its pixels: 0 is the outer edge of the first, 166 of the last.
  void oneUnitAPixel() { canvas().Scale(0, 0, 166, 116); }

  // The controls on Pic1 are hidden except where a test shows them.
  void SetUp() override {
    for (const char* name : {"Label3", "Line1", "Image1"})
      loaded.form().setVisible({name}, false);
  }

  LoadedForm loaded{testing::TestForm(std::make_shared<testing::HandlerLog>()),
                    [](QWidget*, const NumericFailure&) {}};
};

TEST_F(CanvasPixelsTest, BoxesPointsAndLinesCoverTheirMappedPixels) {
  oneUnitAPixel();
  // A point inside a pixel's square maps to that pixel: 10.5 -> 10, 15.5 -> 15.
  canvas().FilledBox(10.5f, 20.5f, 5, 3, kRed);
  canvas().FilledBox(40, 30, -5, -4, kBlue);  // negative sizes
  canvas().FilledBox(60, 50, 10, 0, kBlack);  // zero height: one row
  canvas().PSet(80.75f, 60.5f, kGreen);
  canvas().Line(5, 100.75f, 30.5f, 100.75f, kBlack);
  canvas().Line(50.5f, 70, 50.5f, 90.75f, kBlack);
  const QImage image = drawing();
  EXPECT_EQ(drawn(image, {0, 15, 30, 10}), QRect(QPoint(10, 20), QPoint(15, 23)));
  EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
  EXPECT_EQ(drawn(image, {31, 22, 12, 12}), QRect(QPoint(35, 26), QPoint(40, 30)));
  EXPECT_EQ(image.pixelColor(35, 26), QColor(Qt::blue));
  EXPECT_EQ(drawn(image, {55, 45, 20, 10}), QRect(QPoint(60, 50), QPoint(70, 50)));
  EXPECT_EQ(drawn(image, {75, 55, 10, 10}), QRect(80, 60, 1, 1));
  EXPECT_EQ(image.pixelColor(80, 60), QColor(Qt::green));
  EXPECT_EQ(drawn(image, {0, 95, 40, 10}), QRect(QPoint(5, 100), QPoint(30, 100)));
  EXPECT_EQ(drawn(image, {45, 65, 10, 30}), QRect(QPoint(50, 70), QPoint(50, 90)));
}

TEST_F(CanvasPixelsTest, BodyBoxCoversTheRowsTheMappingGives) {
  canvas().Scale(-1, -5, 15, 30);
  canvas().FilledBox(7, 23, 1, 2, kRed);
  const CanvasMapping mapping = CanvasMapping::AfterOperations(canvas(), 166, 116);
  const QRect expected(QPoint(mapping.x.pixel(7), mapping.y.pixel(23)),
                       QPoint(mapping.x.pixel(8), mapping.y.pixel(25)));
  // Columns 8 * 166 / 16 = 83 to 9 * 166 / 16 = 93.4, rows 28 * 116 / 35 = 92.8 to 99.4.
  EXPECT_EQ(expected, QRect(QPoint(83, 92), QPoint(93, 99)));
  EXPECT_EQ(drawn(drawing(), {0, 0, 166, 116}), expected);
}

// y = 220 is the outer edge of the last row (220 * 116 / 220 = 116, just below the area).
TEST_F(CanvasPixelsTest, BoxesOnTheBottomEdgeShowOnlyWhatReachesUp) {
  canvas().Scale(0, 0, 18, 220);
  canvas().FilledBox(7, 220, 4, -0.0f, kBlue);   // zero height on the edge: nothing
  canvas().FilledBox(7, 220, 4, 112.5f, kBlue);  // reaching down, off the area: nothing
  canvas().FilledBox(1, 220, 4, -312.5f, kRed);  // past the top edge: the whole height
  canvas().FilledBox(13, 110, 4, 0, kGreen);     // zero height inside: one row
  canvas().FilledBox(13, 220, 4, -55, kBlack);   // up to 165 * 116 / 220 = 87
  const QImage image = drawing();
  // Columns 7 * 166 / 18 = 64.6 to 11 * 166 / 18 = 101.4.
  EXPECT_EQ(drawn(image, {55, 0, 55, 116}), QRect());
  // Columns 1 * 166 / 18 = 9.2 to 5 * 166 / 18 = 46.1; rows from -92.5 * 116 / 220 = -48.8.
  EXPECT_EQ(drawn(image, {0, 0, 55, 116}), QRect(QPoint(9, 0), QPoint(46, 115)));
  // Columns 13 * 166 / 18 = 119.9 to 17 * 166 / 18 = 156.8; row 110 * 116 / 220 = 58.
  EXPECT_EQ(drawn(image, {110, 0, 56, 80}), QRect(QPoint(119, 58), QPoint(156, 58)));
  EXPECT_EQ(image.pixelColor(119, 58), QColor(Qt::green));
  EXPECT_EQ(drawn(image, {110, 80, 56, 36}), QRect(QPoint(119, 87), QPoint(156, 115)));
}

TEST_F(CanvasPixelsTest, ClipsAtTheInsideOfTheBorder) {
  oneUnitAPixel();
  canvas().FilledBox(150, 90, 50, 50, kRed);
  canvas().Line(-100, -100, 300, 300, kRed);  // a slanted line reaching far out
  const QImage window = GrabPixels(loaded.window());
  const QRect area(222, 12, 166, 116);
  EXPECT_EQ(window.pixelColor(area.right(), area.bottom()), QColor(Qt::red));
  EXPECT_EQ(window.pixelColor(area.left(), area.top()), QColor(Qt::red));
  for (const QPoint outside : {QPoint(area.right() + 1, 100), QPoint(300, area.bottom() + 1),
                               QPoint(area.left() - 1, area.top() - 1)}) {
    EXPECT_NE(window.pixelColor(outside), QColor(Qt::red)) << outside.x() << "," << outside.y();
  }
}

TEST_F(CanvasPixelsTest, PrintWritesFromTheTopLeftCornerOfTheCurrentPoint) {
  oneUnitAPixel();
  canvas().PSet(60, 40, 0x00C0FFFFu);
  canvas().Print(" 25 ");
  const QImage image = drawing();
  const QRect text = drawn(image, {40, 20, 100, 60});
  EXPECT_EQ(text.topLeft(), QPoint(60, 40)) << "only the point itself at the corner";
  const QRect glyphs = drawn(image, {61, 41, 79, 39});
  EXPECT_GE(glyphs.left(), 62);  // after the leading blank
  EXPECT_LE(glyphs.right(), 100);
  EXPECT_LE(glyphs.bottom(), 40 + 24);  // within one line of the 24-pixel font
  EXPECT_GT(glyphs.height(), 10);
  int black = 0;
  for (int y = glyphs.top(); y <= glyphs.bottom(); ++y) {
    for (int x = glyphs.left(); x <= glyphs.right(); ++x) {
      black += image.pixelColor(x, y) == QApplication::palette().color(QPalette::ButtonText);
    }
  }
  EXPECT_GT(black, 20);  // in the box's text colour
}

// The text's corner is the top-left corner of the pixel that holds the current point.
TEST_F(CanvasPixelsTest, PrintFromAPointInsideAPixelStartsAtThatPixel) {
  constexpr Colour kWhiteColour = 0x00FFFFFFu;
  oneUnitAPixel();
  canvas().PSet(60, 40, kWhiteColour);
  canvas().Print("25");
  const QImage onTheCorner = drawing();
  canvas().Cls();
  canvas().PSet(60.75f, 40.75f, kWhiteColour);
  canvas().Print("25");
  const QImage inside = drawing();
  EXPECT_FALSE(drawn(onTheCorner, {0, 0, 166, 116}).isEmpty());
  EXPECT_EQ(inside, onTheCorner);
}

TEST_F(CanvasPixelsTest, ClsErasesTheDrawingAndKeepsTheControls) {
  oneUnitAPixel();
  for (const char* name : {"Line1", "Image1"})
    loaded.form().setVisible({name}, true);
  canvas().FilledBox(0, 0, 166, 116, kRed);
  // Line1 and Image1 lie above the drawing.
  EXPECT_EQ(drawing().pixelColor(100, 10), QApplication::palette().color(QPalette::Highlight));
  EXPECT_EQ(drawing().pixelColor(98, 20), QColor(33, 89, 104));
  canvas().Cls();
  const QImage image = drawing();
  EXPECT_EQ(image.pixelColor(5, 5), kWhite);
  EXPECT_EQ(image.pixelColor(100, 10), QApplication::palette().color(QPalette::Highlight));
  EXPECT_EQ(image.pixelColor(98, 20), QColor(33, 89, 104));
}

// At two device pixels to a logical pixel the canvas is mapped onto the device pixels: a box of
// no size is one device pixel, and a half unit is one device pixel, which enlarged logical
// pixels could not show.
TEST_F(CanvasPixelsTest, DrawsOnTheDevicePixelsAtTwoToAPixel) {
  oneUnitAPixel();
  canvas().FilledBox(10, 20, 0, 0, kRed);
  canvas().FilledBox(30.5f, 40.5f, 2, 1, kBlue);
  canvas().Line(100, 20, 120, 30, kBlack);
  QWidget* area = loaded.drawingArea({"Pic1"});
  QImage image(area->size() * 2, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  QPainter painter(&image);
  area->render(&painter);
  painter.end();
  EXPECT_EQ(drawn(image, {10, 30, 20, 20}), QRect(20, 40, 1, 1));
  EXPECT_EQ(image.pixelColor(20, 40), QColor(Qt::red));
  // Columns 61 to 65, rows 81 to 83.
  EXPECT_EQ(drawn(image, {50, 70, 30, 30}), QRect(QPoint(61, 81), QPoint(65, 83)));
  // A slanted line one device pixel wide: one pixel in each column it crosses.
  for (int x = 200; x <= 240; ++x) {
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
      pixels += image.pixelColor(x, y) != kWhite ? 1 : 0;
    EXPECT_EQ(pixels, 1) << "column " << x;
  }
}

}  // namespace
}  // namespace frame::qt
