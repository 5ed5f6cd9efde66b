#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "frame/core/canvas.h"
#include "frame/core/form_description.h"

namespace frame::qt {

// The inside of a picture box: its background, then its canvas replayed on every paint, then
// (as child widgets) the controls placed on the box, so they lie above the drawing and Cls
// leaves them. Nothing is cached: a covered drawing comes back, crisp at any device pixel ratio.
// Made at the window's scale (look/twips.h): 1 as laid out, where 15 twips are a logical pixel.
class DrawingArea : public QWidget {
 public:
  DrawingArea(const PictureBoxControl& box, double scale, QWidget* parent);

  Canvas& canvas() { return canvas_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas canvas_;
  double scale_;
  QColor backColour_;
  QColor foreColour_;
};

// A picture box: the optional sunken border two pixels wide around its drawing area. Takes the
// focus when it is in the tab order.
class PictureBoxWidget : public QWidget {
 public:
  PictureBoxWidget(const PictureBoxControl& box, double scale, QWidget* parent);

  DrawingArea* drawingArea() const { return area_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool border_;
  DrawingArea* area_;
};

}  // namespace frame::qt
