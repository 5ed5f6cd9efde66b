#include "controls/painted_controls.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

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
    : QWidget(parent), shape_(shape) {
  MakePainted(this, shape.id);
  const ShapeLayout layout = LayOutShape(shape, scale);
  outline_ = layout.outline;
  setGeometry(ToQRect(layout.box));
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (shape_.opaque)
    painter.fillRect(rect(), ToQColor(shape_.fillColour));
  if (outline_ > 0) {
    const QColor colour = ToQColor(shape_.borderColour);
    for (const PixelBox& side : OutlineSides(width(), height(), outline_))
      painter.fillRect(ToQRect(side), colour);
  }
}

// The pixels a line covers are the core's (LayOutLine): the widget is just those pixels when the
// line is across or down, and holds a slanted line with its pen.
LineWidget::LineWidget(const LineControl& line, double scale, QWidget* parent)
    : QWidget(parent), colour_(ToQColor(line.colour)), layout_(LayOutLine(line, scale)) {
  MakePainted(this, line.id);
  setGeometry(ToQRect(layout_.box));
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!layout_.slanted()) {
    painter.fillRect(rect(), colour_);
    return;
  }
  QPen pen(colour_, layout_.pen);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  // The ends in the widget's coordinates, at the centres of their pixels.
  const QPointF corner(layout_.box.left - 0.5, layout_.box.top - 0.5);
  painter.drawLine(QPointF(ToQPoint(layout_.from)) - corner,
                   QPointF(ToQPoint(layout_.to)) - corner);
}

ImageWidget::ImageWidget(const ImageControl& image, double scale, QWidget* parent)
    : QWidget(parent), image_(image.picture.width, image.picture.height, QImage::Format_RGB32) {
  MakePainted(this, image.id);
  for (int y = 0; y < image.picture.height; ++y) {
    for (int x = 0; x < image.picture.width; ++x) {
      image_.setPixel(x, y, 0xFF000000u | image.picture.at(x, y));
    }
  }
  // At another scale than 1 resampled to the pixels the core gives it.
  const PixelBox box = ImagePixels(image, scale);
  if (!image_.isNull() && (box.width != image_.width() || box.height != image_.height())) {
    image_ = image_.scaled(box.width, box.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  setGeometry(box.left, box.top, image_.width(), image_.height());
}

void ImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

}  // namespace frame::qt
