#include "controls/picture_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "frame/qt/canvas_mapping.h"
#include "look/pixel_borders.h"
#include "look/qt_conversions.h"
#include "look/twips.h"

namespace frame::qt {

namespace {

// Cuts the segment a-b to the rectangle [lo, hi] (both axes), in place; false when nothing is left.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, double loX, double loY, double hiX,
                 double hiY) {
  double t0 = 0;
  double t1 = 1;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - loX, hiX - ax, ay - loY, hiY - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0)
        return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1)
      return false;
  }
  const double ax0 = ax;
  const double ay0 = ay;
  ax = ax0 + t0 * dx;
  ay = ay0 + t0 * dy;
  bx = ax0 + t1 * dx;
  by = ay0 + t1 * dy;
  return true;
}

// The inclusive span of pixels between two mapped coordinates, as a left/top and a length.
std::pair<int, int> Span(int a, int b) {
  return {std::min(a, b), std::abs(b - a) + 1};
}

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

class Replay {
 public:
  Replay(QPainter& painter, const DevicePixels& device, double scale, QColor foreColour)
      : painter_(painter),
        device_(device),
        foreColour_(foreColour),
        mapping_(CanvasMapping::Twips(device.width, device.height)) {
    // Before any Scale the user units are twips: kTwipsPerPixel to a logical pixel of the window
    // as laid out.
    mapping_.x.pixels = device.ratioX * scale;
    mapping_.y.pixels = device.ratioY * scale;
  }

  void operator()(const ScaleOp& op) {
    mapping_ = CanvasMapping::FromScale(op, device_.width, device_.height);
  }

  void operator()(const LineOp& op) {
    double ax = mapping_.x.position(op.x1);
    double ay = mapping_.y.position(op.y1);
    double bx = mapping_.x.position(op.x2);
    double by = mapping_.y.position(op.y2);
    // Off-area parts are cut first so that far-away ends keep the slope and fit in an int.
    if (!ClipSegment(ax, ay, bx, by, -1, -1, device_.width, device_.height))
      return;
    const QPoint a(mapping_.x.pixelAt(ax), mapping_.y.pixelAt(ay));
    const QPoint b(mapping_.x.pixelAt(bx), mapping_.y.pixelAt(by));
    const QColor colour = ToQColor(op.colour);
    if (a.x() == b.x() || a.y() == b.y()) {
      const auto [left, width] = Span(a.x(), b.x());
      const auto [top, height] = Span(a.y(), b.y());
      painter_.fillRect(left, top, width, height, colour);
      return;
    }
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
  }

  void operator()(const BoxOp& op) {
    const auto [left, width] =
        Span(mapping_.x.pixel(op.x), mapping_.x.pixel(static_cast<double>(op.x) + op.dx));
    const auto [top, height] =
        Span(mapping_.y.pixel(op.y), mapping_.y.pixel(static_cast<double>(op.y) + op.dy));
    painter_.fillRect(left, top, width, height, ToQColor(op.colour));
  }

  void operator()(const PointOp& op) {
    painter_.fillRect(mapping_.x.pixel(op.x), mapping_.y.pixel(op.y), 1, 1, ToQColor(op.colour));
  }

  void operator()(const TextOp& op) {
    const double x = mapping_.x.position(op.x);
    const double y = mapping_.y.position(op.y);
    constexpr double kFar = 1 << 20;  // pixels: farther than any text can reach back from
    if (!(std::abs(x) < kFar && std::abs(y) < kFar))
      return;
    // Not clamped: text starting off the area may still reach into it. The box's font is sized in
    // logical pixels, so the text is drawn in logical coordinates, its baseline the font's ascent
    // (in whole device pixels) below the top of the corner pixel.
    const QPoint corner(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    const QFont font = painter_.font();
    const int ascent = static_cast<int>(
        std::lround(QFontMetricsF(font, painter_.device()).ascent() * device_.ratioY));
    const QPointF baseline = device_.world.map(QPointF(corner + QPoint(0, ascent)));
    painter_.save();
    painter_.resetTransform();
    painter_.setPen(foreColour_);
    painter_.drawText(baseline, QString::fromStdString(op.text));
    painter_.restore();
  }

 private:
  QPainter& painter_;
  const DevicePixels& device_;
  QColor foreColour_;
  CanvasMapping mapping_;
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
  painter.fillRect(rect(), backColour_);
  const DevicePixels device = DevicePixelsOf(painter, size());
  painter.setWorldTransform(device.world);
  painter.setClipRect(0, 0, device.width, device.height);
  Replay replay(painter, device, scale_, foreColour_);
  for (const CanvasOp& op : canvas_.operations())
    std::visit(replay, op);
}

PictureBoxWidget::PictureBoxWidget(const PictureBoxControl& box, double scale, QWidget* parent)
    : QWidget(parent), border_(box.border), area_(new DrawingArea(box, scale, this)) {
  setObjectName(QString::fromStdString(box.id.toString()));
  setGeometry(PixelRect(box.place, scale));
  const int inset = border_ ? kSunkenBorderWidth : 0;
  area_->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
  // A click on the drawing or on a control on it goes up to the box, which takes the focus.
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
  if (!border_)
    return;
  QPainter painter(this);
  DrawSunkenBorder(painter, rect(), palette());
}

}  // namespace frame::qt
