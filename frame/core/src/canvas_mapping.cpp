/*
 * Maps user coordinates to pixels with one linear mapping per axis, which starts in twips and is
 * replaced whole by each Scale operation.
 */
#include "frame/core/canvas_mapping.h"

#include <cmath>
#include <variant>

namespace frame {

int AxisMapping::pixelAt(double position) const {
  const double floored = std::floor(position);
  if (!(floored >= -1))
    return -1;  // also a degenerate scale's NaN
  // Far positions end one pixel outside the area, which also keeps the cast below within an int:
  // with an extent of 100, 250.7 gives 100 and -40 gives -1.
  if (floored > extent)
    return extent;
  return static_cast<int>(floored);
}

CanvasMapping CanvasMapping::Twips(int widthPixels, int heightPixels) {
  return {AxisMapping{0, 1, kTwipsPerPixel, widthPixels},
          AxisMapping{0, 1, kTwipsPerPixel, heightPixels}};
}

CanvasMapping CanvasMapping::FromScale(const ScaleOp& scale, int widthPixels, int heightPixels) {
  // A span may be negative, which turns the axis round. From -10 to 10 over 200 pixels is 10
  // pixels to the unit.
  return {
      AxisMapping{scale.x1, static_cast<double>(widthPixels),
                  static_cast<double>(scale.x2) - scale.x1, widthPixels},
      AxisMapping{scale.y1, static_cast<double>(heightPixels),
                  static_cast<double>(scale.y2) - scale.y1, heightPixels},
  };
}

CanvasMapping CanvasMapping::AfterOperations(const Canvas& canvas, int widthPixels,
                                             int heightPixels) {
  CanvasMapping mapping = Twips(widthPixels, heightPixels);
  for (const CanvasOp& op : canvas.operations()) {
    if (const auto* scale = std::get_if<ScaleOp>(&op)) {
      mapping = FromScale(*scale, widthPixels, heightPixels);
    }
  }
  return mapping;
}

}  // namespace frame
