#include "controls/picture_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <variant>

#include "frame/core/canvas_raster.h"
#include "look/pixel_borders.h"
#include "look/qt_conversions.h"
#include "look/twips.h"

namespace frame::qt {

namespace {

// Where a drawing area lies on the device it is painted on: its device pixels, and the world
// transform under which one unit is one of them, (0, 0) the top-left corner of the first. At a
// device pixel ratio of 1 that transform is the identity; at 1.5 or 2 the canvas is mapped onto
// the device pixels themselves, so that lines are one device pixel wide and edges fall where the
// user coordinates put them rather than on the corners of enlarged logical pixels.
struct DevicePixels {
  QTransform world;
  int width = 0;
  int height = 0;
  double ratioX = 1;  // device pixels to a logical pixel, across and down
  double ratioY = 1;
};

DevicePixels DevicePixelsOf(const QPainter& painter, const QSize& logical) {
  const QTransform toDevice = painter.deviceTransform();
  const QPointF from = toDevice.map(QPointF(0, 0));
  const QPointF to = toDevice.map(QPointF(logical.width(), logical.height()));
  // The raster engine fills a rectangle whose edges fall between device pixels from the rounded
  // edges, so these are the pixels the background covers.
  const int left = qRound(from.x());
  const int top = qRound(from.y());
  const QTransform world = QTransform::fromTranslate(left, top) * toDevice.inverted();
  return {world, qRound(to.x()) - left, qRound(to.y()) - top, toDevice.m11(), toDevice.m22()};
}

// Draws the rasterised canvas on the device pixels: the background as the widget's rectangle,
// everything else through the device-pixel world transform.
class Replay {
 public:
  Replay(QPainter& painter, const DevicePixels& device, QRect logical, QColor backColour,
         QColor foreColour)
      : painter_(painter),
        device_(device),
        logical_(logical),
        backColour_(backColour),
        foreColour_(foreColour) {}

  void operator()(const ClearArea&) {
    painter_.save();
    painter_.setClipping(false);
    painter_.resetTransform();
    painter_.fillRect(logical_, backColour_);
    painter_.restore();
  }

  void operator()(const FillPixels& fill) {
    painter_.fillRect(fill.left, fill.top, fill.width, fill.height, ToQColor(fill.colour));
  }

  void operator()(const SlantedLine& line) {
    QPen pen(ToQColor(line.colour), 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(line.x1 + 0.5, line.y1 + 0.5), QPointF(line.x2 + 0.5, line.y2 + 0.5));
  }

  void operator()(const TextAtPixel& text) {
    // The box's font is sized in logical pixels, so the text is drawn in logical coordinates, its
    // baseline the font's ascent (in whole device pixels) below the top of the corner pixel.
    const QFont font = painter_.font();
    const int ascent = static_cast<int>(
        std::lround(QFontMetricsF(font, painter_.device()).ascent() * device_.ratioY));
    const QPointF baseline = device_.world.map(QPointF(QPoint(text.left, text.top + ascent)));
    painter_.save();
    painter_.resetTransform();
    painter_.setPen(foreColour_);
    painter_.drawText(baseline, QString::fromStdString(text.text));
    painter_.restore();
  }

 private:
  QPainter& painter_;
  const DevicePixels& device_;
  QRect logical_;
  QColor backColour_;
  QColor foreColour_;
};

}  // namespace

DrawingArea::DrawingArea(const PictureBoxControl& box, double scale, QWidget* parent)
    : QWidget(parent),
      scale_(scale),
      backColour_(ToQColor(box.backColour)),
      foreColour_(ToQColor(box.foreColour.value_or(SystemColour::ButtonText))) {
  setObjectName(QString::fromStdString(box.id.toString() + ".drawing"));
  setFocusPolicy(Qt::NoFocus);
  setFont(ToQFont(box.font, scale));
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.onChange([this] { update(); });
}

void DrawingArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const DevicePixels device = DevicePixelsOf(painter, size());
  painter.setWorldTransform(device.world);
  painter.setClipRect(0, 0, device.width, device.height);
  // Before any Scale a twip is a fifteenth of a logical pixel of the window as laid out, which is
  // scale logical pixels of this one.
  const DeviceArea area{device.width, device.height, device.ratioX * scale_,
                        device.ratioY * scale_};
  Replay replay(painter, device, rect(), backColour_, foreColour_);
  for (const DevicePrimitive& primitive : Rasterise(canvas_, area))
    std::visit(replay, primitive);
}

PictureBoxWidget::PictureBoxWidget(const PictureBoxControl& box, double scale, QWidget* parent)
    : QWidget(parent), border_(box.border), area_(new DrawingArea(box, scale, this)) {
  setObjectName(QString::fromStdString(box.id.toString()));
  setGeometry(PixelRect(box.place, scale));
  area_->setGeometry(ToQRect(DrawingAreaPixels(box, scale)));
  // A click on the drawing or on a control on it goes up to the box, which takes the focus.
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
  if (!border_)
    return;
  QPainter painter(this);
  DrawSunkenBorder(painter, rect(), palette());
}

}  // namespace frame::qt
