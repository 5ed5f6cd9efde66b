/*
 * Records drawing calls as operations in user coordinates, to be replayed later, and turns nothing
 * into pixels itself. A drawing call stores its operation first and then moves the current point,
 * from which Print takes its place.
 */
#include "frame/core/canvas.h"

namespace frame {

void Canvas::add(CanvasOp op) {
  operations_.push_back(std::move(op));
  if (onChange_)
    onChange_();
}

void Canvas::Cls() {
  operations_.clear();
  // The scale outlives a clear: it goes back in as the first operation, or a replay would map what
  // is drawn next in twips.
  if (scale_)
    operations_.push_back(*scale_);
  currentX_ = 0;
  currentY_ = 0;
  if (onChange_)
    onChange_();
}

void Canvas::Scale(float x1, float y1, float x2, float y2) {
  scale_ = ScaleOp{x1, y1, x2, y2};
  add(*scale_);
}

void Canvas::Line(float x1, float y1, float x2, float y2, Colour colour) {
  add(LineOp{x1, y1, x2, y2, colour});
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::FilledBox(float x, float y, float dx, float dy, Colour colour) {
  add(BoxOp{x, y, dx, dy, colour});
  // The second corner, single precision like every user coordinate.
  currentX_ = static_cast<float>(static_cast<double>(x) + dx);
  currentY_ = static_cast<float>(static_cast<double>(y) + dy);
}

void Canvas::PSet(float x, float y, Colour colour) {
  add(PointOp{x, y, colour});
  currentX_ = x;
  currentY_ = y;
}

void Canvas::Print(std::string_view text) {
  add(TextOp{currentX_, currentY_, std::string(text)});
}

}  // namespace frame
