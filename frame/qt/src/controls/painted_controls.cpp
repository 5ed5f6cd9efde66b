#include "controls/painted_controls.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "look/qt_conversions.h"
#include "look/twips.h"

namespace frame::qt {

namespace {

void MakePainted(QWidget* widget, const ControlId& id) {
  widget->setObjectName(QString::fromStdString(id.toString()));
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

LabelWidget::LabelWidget(const LabelControl& label, QWidget* parent)
    : QWidget(parent),
      caption_(QString::fromStdString(label.caption)),
      foreColour_(ToQColor(label.foreColour.value_or(SystemColour::ButtonText))),
      transparent_(label.transparent),
      flags_(static_cast<int>(ToQtAlignment(label.alignment) | Qt::AlignTop) |
             (label.wordWrap ? Qt::TextWordWrap : 0)) {
  MakePainted(this, label.id);
  setFont(ToQFont(label.font));
  setGeometry(PixelRect(label.place));
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_)
    painter.fillRect(rect(), ToQColor(SystemColour::ButtonFace));
  painter.setPen(foreColour_);
  painter.drawText(rect(), flags_, caption_);
}

ShapeWidget::ShapeWidget(const ShapeControl& shape, QWidget* parent)
    : QWidget(parent), shape_(shape) {
  MakePainted(this, shape.id);
  setGeometry(PixelRect(shape.place));
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (shape_.opaque)
    painter.fillRect(rect(), ToQColor(shape_.fillColour));
  if (shape_.outlined && shape_.borderWidth > 0) {
    const QColor colour = ToQColor(shape_.borderColour);
    const int w = std::min({shape_.borderWidth, width(), height()});
    painter.fillRect(0, 0, width(), w, colour);
    painter.fillRect(0, height() - w, width(), w, colour);
    painter.fillRect(0, 0, w, height(), colour);
    painter.fillRect(width() - w, 0, w, height(), colour);
  }
}

// A line from (x1, y1) to (x2, y2) covers the pixels from round(x1 / 15) up to, but not
// including, round(x2 / 15), the pen's width centred on it: a horizontal line of 240 twips is 16
// pixels long. The widget is just the pixels drawn when the line is horizontal or vertical.
LineWidget::LineWidget(const LineControl& line, QWidget* parent)
    : QWidget(parent), colour_(ToQColor(line.colour)), penWidth_(std::max(line.width, 1)) {
  MakePainted(this, line.id);
  const QPoint a(PixelsFromTwips(line.x1), PixelsFromTwips(line.y1));
  const QPoint b(PixelsFromTwips(line.x2), PixelsFromTwips(line.y2));
  const int before = (penWidth_ - 1) / 2;
  const int left = std::min(a.x(), b.x());
  const int top = std::min(a.y(), b.y());
  const int length = std::abs(b.x() - a.x());
  const int height = std::abs(b.y() - a.y());
  if (height == 0) {
    setGeometry(left, top - before, length, penWidth_);
  } else if (length == 0) {
    setGeometry(left - before, top, penWidth_, height);
  } else {
    setGeometry(QRect(left - before, top - before, length + penWidth_, height + penWidth_));
    from_ = a - pos();
    to_ = b - pos();
    slanted_ = true;
  }
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!slanted_) {
    painter.fillRect(rect(), colour_);
    return;
  }
  QPen pen(colour_, penWidth_);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(from_) + QPointF(0.5, 0.5), QPointF(to_) + QPointF(0.5, 0.5));
}

ImageWidget::ImageWidget(const ImageControl& image, QWidget* parent)
    : QWidget(parent), image_(image.picture.width, image.picture.height, QImage::Format_RGB32) {
  MakePainted(this, image.id);
  for (int y = 0; y < image.picture.height; ++y) {
    for (int x = 0; x < image.picture.width; ++x) {
      image_.setPixel(x, y, 0xFF000000u | image.picture.at(x, y));
    }
  }
  setGeometry(PixelsFromTwips(image.left), PixelsFromTwips(image.top), image.picture.width,
              image.picture.height);
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace frame::qt
