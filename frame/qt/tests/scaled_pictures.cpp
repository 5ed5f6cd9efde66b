/*
 * Paints a widget into an image at a given pixel ratio and checks such an image against one taken
 * at 1. ExpectShowsWhatItShowsAtOne passes both to CellsUnlike, which maps each cell's edges into
 * the scaled image and compares mean colours; the strings it returns become the failure message.
 */
#include "scaled_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace frame::qt {

namespace {

// Halves round away from zero: 10 at 1.25 is 12.5, so 13. Neighbouring cells round the same edge,
// so no gap or overlap opens between them.
int Scaled(int logical, double scale) {
  return static_cast<int>(std::lround(logical * scale));
}

std::array<double, 3> MeanColour(const QImage& image, const QRect& area) {
  std::array<double, 3> total{};
  // An area wholly outside the image sums nothing, and the count of at least 1 makes its mean
  // black.
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      total[0] += qRed(pixel);
      total[1] += qGreen(pixel);
      total[2] += qBlue(pixel);
    }
  }
  const auto count =
      static_cast<double>(std::max<qsizetype>(1, qsizetype(inside.width()) * inside.height()));
  for (double& channel : total)
    channel /= count;
  return total;
}

}  // namespace

QImage GrabPixelsAt(QWidget* widget, double devicePixelRatio) {
  QImage image((QSizeF(widget->size()) * devicePixelRatio).toSize(), QImage::Format_RGB32);
  // With the ratio set, the painter works in logical pixels, so the widget fills the whole
  // enlarged image.
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::black);
  QPainter painter(&image);
  widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  image.setDevicePixelRatio(1);
  return image;
}

std::vector<std::string> CellsUnlike(const QImage& atOne, const QImage& scaled, double scale,
                                     int cell, int tolerance) {
  std::vector<std::string> unlike;
  // Only whole cells are compared: a width of 400 holds 16 cells of 24, and the last 16 columns
  // are left out.
  for (int top = 0; top + cell <= atOne.height(); top += cell) {
    for (int left = 0; left + cell <= atOne.width(); left += cell) {
      const std::array<double, 3> want = MeanColour(atOne, QRect(left, top, cell, cell));
      // QRect counts its second corner as inside, hence the -1: the cell from 24 to 48 at 1.25
      // covers 30 to 59.
      const QRect there(QPoint(Scaled(left, scale), Scaled(top, scale)),
                        QPoint(Scaled(left + cell, scale) - 1, Scaled(top + cell, scale) - 1));
      const std::array<double, 3> got = MeanColour(scaled, there);
      double difference = 0;
      for (int i = 0; i < 3; ++i)
        difference = std::max(difference, std::abs(want[i] - got[i]));
      if (difference > tolerance) {
        unlike.push_back("at " + std::to_string(left) + ", " + std::to_string(top) + ": " +
                         std::to_string(static_cast<int>(difference)));
      }
    }
  }
  return unlike;
}

void ExpectShowsWhatItShowsAtOne(const std::string& what, const QImage& atOne, const QImage& scaled,
                                 double scale) {
  const std::vector<std::string> unlike = CellsUnlike(atOne, scaled, scale);
  std::string cells;
  for (const std::string& cell : unlike)
    cells += " [" + cell + "]";
  EXPECT_TRUE(unlike.empty()) << what << ", cells unlike those at 1:" << cells;
}

}  // namespace frame::qt
