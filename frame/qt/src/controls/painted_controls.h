#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "frame/core/control_layout.h"
#include "frame/core/form_description.h"

namespace frame::qt {

// The controls a container paints itself: labels, shapes, lines and images. Each is a child
// widget that lets the mouse through and takes no focus; having no background of its own, it
// shows what lies beneath wherever it draws nothing. Each is made at the window's scale, 1 as laid
// out, on the pixels frame/core/control_layout.h gives it.

// Text from the top of its box in its font and colour, clipped to the box, broken at blanks
// when it wraps.
class LabelWidget : public QWidget {
 public:
  LabelWidget(const LabelControl& label, double scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QColor foreColour_;
  bool transparent_;
  int flags_;
};

// A rectangle: an opaque fill and an outline inside its edges, either or both.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(const ShapeControl& shape, double scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ShapeControl shape_;
  int outline_ = 0;  // pixels
};

// A straight line of whole pixels.
class LineWidget : public QWidget {
 public:
  LineWidget(const LineControl& line, double scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  LineLayout layout_;  // in its container's pixels
};

// A picture at its natural size; at another scale than 1, resampled smoothly to its size times the
// scale.
class ImageWidget : public QWidget {
 public:
  ImageWidget(const ImageControl& image, double scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace frame::qt
