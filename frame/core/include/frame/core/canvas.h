#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/core/colour.h"

namespace frame {

// What a picture box has drawn, as a list of operations in user coordinates (single precision).
// Each platform replays the list whenever the box is painted, so a drawing survives being covered
// and is crisp at any device pixel ratio; tests can read the list itself.

// From here on the top-left corner of the drawing area is (x1, y1) and its bottom-right corner
// (x2, y2), both axes linear; with y2 > y1, y grows downwards. Until the first Scale the user
// coordinates are twips from the top-left corner of the drawing area.
struct ScaleOp {
  float x1, y1, x2, y2;
  friend bool operator==(const ScaleOp&, const ScaleOp&) = default;
};
// A solid line one pixel wide.
struct LineOp {
  float x1, y1, x2, y2;
  Colour colour;
  friend bool operator==(const LineOp&, const LineOp&) = default;
};
// A rectangle outlined and filled in one colour, corners (x, y) and (x + dx, y + dy); dx and dy
// may be negative, and a box of zero height shows as a one-pixel line.
struct BoxOp {
  float x, y, dx, dy;
  Colour colour;
  friend bool operator==(const BoxOp&, const BoxOp&) = default;
};
// One point.
struct PointOp {
  float x, y;
  Colour colour;
  friend bool operator==(const PointOp&, const PointOp&) = default;
};
// A text with its top-left corner at (x, y), in the box's font and text colour.
struct TextOp {
  float x, y;
  std::string text;
  friend bool operator==(const TextOp&, const TextOp&) = default;
};

using CanvasOp = std::variant<ScaleOp, LineOp, BoxOp, PointOp, TextOp>;

class Canvas {
 public:
  // Erases all that was drawn or printed; the controls on the box stay, and so does the user
  // scale (the list then starts with the Scale in force). The current position goes to (0, 0).
  void Cls();
  void Scale(float x1, float y1, float x2, float y2);
  void Line(float x1, float y1, float x2, float y2, Colour colour);
  // The filled box, its second corner relative to the first.
  void FilledBox(float x, float y, float dx, float dy, Colour colour);
  // Sets the point and makes it the current position.
  void PSet(float x, float y, Colour colour);
  // Writes the text at the current position.
  void Print(std::string_view text);

  float CurrentX() const { return currentX_; }
  float CurrentY() const { return currentY_; }

  const std::vector<CanvasOp>& operations() const { return operations_; }

  // Called after every change of the list, e.g. to schedule a repaint.
  void onChange(std::function<void()> callback) { onChange_ = std::move(callback); }

 private:
  void add(CanvasOp op);

  std::vector<CanvasOp> operations_;
  std::optional<ScaleOp> scale_;
  float currentX_ = 0;
  float currentY_ = 0;
  std::function<void()> onChange_;
};

}  // namespace frame
