/*
 * Turns the twip measures of controls into whole pixels at a given scale. Places and sizes go
 * through PixelsFromTwips, each rounded on its own, while pens and fonts are held at one pixel or
 * more. The layouts of shapes, lines and pictures are built from these helpers, with no state kept
 * between calls.
 */
#include "frame/core/control_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <variant>

namespace frame {

namespace {

constexpr int kCaptionIndent = 8;

// A point's size to a pixel's: 96 pixels to the inch, 72 points.
constexpr double kPixelsPerInch = 96;
constexpr double kPointsPerInch = 72;

}  // namespace

int PixelsFromTwips(double twips, double scale) {
  // Halves round away from zero. At 15 twips to a pixel, 100 twips at scale 1 are 6.67 and give 7.
  return static_cast<int>(std::lround(twips * scale / kTwipsPerPixel));
}

PixelBox PlacePixels(const Place& place, double scale) {
  return {PixelsFromTwips(place.left, scale), PixelsFromTwips(place.top, scale),
          PixelsFromTwips(place.width, scale), PixelsFromTwips(place.height, scale)};
}

int StrokePixels(int pixels, double scale) {
  // A thin stroke survives a small scale: 1 pixel at 0.4 would round to 0 and is drawn as 1. A
  // width of 0 becomes 1 as well, so callers must settle "no stroke" beforehand.
  return std::max(1, static_cast<int>(std::lround(pixels * scale)));
}

int FontPixels(const Font& font, double scale) {
  return std::max(
      1, static_cast<int>(std::lround(font.points * kPixelsPerInch / kPointsPerInch * scale)));
}

int CaptionIndent(double scale) {
  return StrokePixels(kCaptionIndent, scale);
}

bool HoldsControls(const Control& control) {
  return std::holds_alternative<FrameControl>(control) ||
         std::holds_alternative<PictureBoxControl>(control);
}

// The area is relative to the box's own corner. The bevel is not scaled, so a very small box may
// have nothing left inside it, and the size then stops at 0.
PixelBox DrawingAreaPixels(const PictureBoxControl& box, double scale) {
  const PixelBox outer = PlacePixels(box.place, scale);
  const int inset = box.border ? kBevelWidth : 0;
  return {inset, inset, std::max(0, outer.width - 2 * inset),
          std::max(0, outer.height - 2 * inset)};
}

ShapeLayout LayOutShape(const ShapeControl& shape, double scale) {
  const bool outlined = shape.outlined && shape.borderWidth > 0;
  return {PlacePixels(shape.place, scale), outlined ? StrokePixels(shape.borderWidth, scale) : 0};
}

std::array<PixelBox, 4> OutlineSides(int width, int height, int outline) {
  // The outline is cut to the shape's smaller side, so that no side starts outside it: a 10 x 4
  // shape with an outline of 6 gets w = 4, and its bottom side starts at 0 instead of -2.
  const int w = std::min({outline, width, height});
  return {PixelBox{0, 0, width, w}, PixelBox{0, height - w, width, w}, PixelBox{0, 0, w, height},
          PixelBox{width - w, 0, w, height}};
}

LineLayout LayOutLine(const LineControl& line, double scale) {
  LineLayout layout;
  layout.from = {PixelsFromTwips(line.x1, scale), PixelsFromTwips(line.y1, scale)};
  layout.to = {PixelsFromTwips(line.x2, scale), PixelsFromTwips(line.y2, scale)};
  layout.pen = StrokePixels(std::max(line.width, 1), scale);
  // An even pen has its extra pixel after the line: a pen of 4 has 1 pixel before and 2 after, a
  // pen of 3 has 1 on either side.
  layout.penBefore = (layout.pen - 1) / 2;
  const int left = std::min(layout.from.x, layout.to.x);
  const int top = std::min(layout.from.y, layout.to.y);
  const int across = std::abs(layout.to.x - layout.from.x);
  const int down = std::abs(layout.to.y - layout.from.y);
  // A level or upright line grows only across its direction, and its length stays as laid out. A
  // line whose ends fall on the same pixel comes here too and gets a box of width 0.
  if (down == 0) {
    layout.box = {left, top - layout.penBefore, across, layout.pen};
  } else if (across == 0) {
    layout.box = {left - layout.penBefore, top, layout.pen, down};
  } else {
    layout.box = {left - layout.penBefore, top - layout.penBefore, across + layout.pen,
                  down + layout.pen};
  }
  return layout;
}

PixelBox ImagePixels(const ImageControl& image, double scale) {
  const Picture& picture = image.picture;
  const int left = PixelsFromTwips(image.left, scale);
  const int top = PixelsFromTwips(image.top, scale);
  if (scale == 1 || picture.width <= 0 || picture.height <= 0)
    return {left, top, picture.width, picture.height};
  // From edge to edge as the scale puts them, so that the picture ends where its far edges lie in
  // the layout at this scale.
  const auto extent = [scale](int start, int pixels) {
    // Both edges are rounded and then subtracted. A start of 20 twips and 5 pixels at 0.5 put the
    // edges at 0.67 and 3.17, so 1 and 3: the extent is 2, where 2.5 rounded alone would give 3.
    return std::max(1,
                    PixelsFromTwips(start + static_cast<double>(kTwipsPerPixel) * pixels, scale) -
                        PixelsFromTwips(start, scale));
  };
  return {left, top, extent(image.left, picture.width), extent(image.top, picture.height)};
}

}  // namespace frame
