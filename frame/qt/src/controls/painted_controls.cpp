#include "controls/painted_controls.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cstdlib>

#include "look/qt_conversions.h"
#include "look/twips.h"

namespace frame::qt {

namespace {

// The caption broken at blanks into the lines it has in a box width pixels wide in font, as a
// painter's word wrap breaks it, each line without the blanks it ends with.
QString WrappedLines(const QString& caption, const QFont& font, int width) {
  QString text = caption;
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    QString part = text.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
      part.chop(1);
    lines << part;
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
}

void MakePainted(QWidget* widget, const ControlId& id) {
  widget->setObjectName(QString::fromStdString(id.toString()));
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

LabelWidget::LabelWidget(const LabelControl& label, double scale, QWidget* parent)
    : QWidget(parent),
      caption_(QString::fromStdString(label.caption)),
      foreColour_(ToQColor(label.foreColour.value_or(SystemColour::ButtonText))),
      transparent_(label.transparent),
      flags_(static_cast<int>(ToQtAlignment(label.alignment) | Qt::AlignTop) |
             (label.wordWrap ? Qt::TextWordWrap : 0)) {
  MakePainted(this, label.id);
  setFont(ToQFont(label.font, scale));
  setGeometry(PixelRect(label.place, scale));
  // A font made smaller or larger is not exactly as much narrower or wider: hinting rounds its
  // glyphs to other pixels. A caption that wraps keeps the lines it has as laid out.
  if (label.wordWrap && scale != 1) {
    caption_ = WrappedLines(caption_, ToQFont(label.font), PixelsFromTwips(label.place.width));
    flags_ &= ~Qt::TextWordWrap;
  }
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_)
    painter.fillRect(rect(), ToQColor(SystemColour::ButtonFace));
  painter.setPen(foreColour_);
  painter.drawText(rect(), flags_, caption_);
}

ShapeWidget::ShapeWidget(const ShapeControl& shape, double scale, QWidget* parent)
    : QWidget(parent), shape_(shape), borderWidth_(StrokePixels(shape.borderWidth, scale)) {
  MakePainted(this, shape.id);
  setGeometry(PixelRect(shape.place, scale));
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (shape_.opaque)
    painter.fillRect(rect(), ToQColor(shape_.fillColour));
  if (shape_.outlined && shape_.borderWidth > 0) {
    const QColor colour = ToQColor(shape_.borderColour);
    const int w = std::min({borderWidth_, width(), height()});
    painter.fillRect(0, 0, width(), w, colour);
    painter.fillRect(0, height() - w, width(), w, colour);
    painter.fillRect(0, 0, w, height(), colour);
    painter.fillRect(width() - w, 0, w, height(), colour);
  }
}

// A line from (x1, y1) to (x2, y2) covers the pixels from round(x1 / 15) up to, but not
// including, round(x2 / 15), the pen's width centred on it: a horizontal line of 240 twips is 16
// pixels long. The widget is just the pixels drawn when the line is horizontal or vertical.
LineWidget::LineWidget(const LineControl& line, double scale, QWidget* parent)
    : QWidget(parent),
      colour_(ToQColor(line.colour)),
      penWidth_(StrokePixels(std::max(line.width, 1), scale)) {
  MakePainted(this, line.id);
  const QPoint a(PixelsFromTwips(line.x1, scale), PixelsFromTwips(line.y1, scale));
  const QPoint b(PixelsFromTwips(line.x2, scale), PixelsFromTwips(line.y2, scale));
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

ImageWidget::ImageWidget(const ImageControl& image, double scale, QWidget* parent)
    : QWidget(parent), image_(image.picture.width, image.picture.height, QImage::Format_RGB32) {
  MakePainted(this, image.id);
  for (int y = 0; y < image.picture.height; ++y) {
    for (int x = 0; x < image.picture.width; ++x) {
      image_.setPixel(x, y, 0xFF000000u | image.picture.at(x, y));
    }
  }
  if (scale != 1 && !image_.isNull()) {
    // From edge to edge as the scale puts them, so that the picture ends where its edges lie in
    // the layout at this scale.
    const auto extent = [scale](int start, int pixels) {
      return std::max(
          1, PixelsFromTwips(start + 15.0 * pixels, scale) - PixelsFromTwips(start, scale));
    };
    image_ = image_.scaled(extent(image.left, image.picture.width),
                           extent(image.top, image.picture.height), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
  }
  setGeometry(PixelsFromTwips(image.left, scale), PixelsFromTwips(image.top, scale), image_.width(),
              image_.height());
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace frame::qt
