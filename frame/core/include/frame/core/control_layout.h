#pragma once

#include <array>

#include "frame/core/canvas_raster.h"
#include "frame/core/form_description.h"

namespace frame {

// Where a control lies on a platform's pixels, how thick its strokes are and how large its fonts,
// when its window is shown at a scale: 1 as laid out, kTwipsPerPixel twips to a pixel; a window
// shown smaller (on a small screen) or larger has scale times as many pixels for each of those.
// The pixels are the platform's own logical ones: Qt's, or the page's CSS pixels (the page lays
// its form out at 1 and scales it as a whole). Every platform takes its geometry from here, so
// that a control lies on the same pixels wherever it is shown.

// A rectangle of whole pixels: its top-left pixel and how many across and down.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Twips to whole pixels at a scale, to the nearest, halves away from zero: 240 twips are 16
// pixels, 7 twips none, 8 twips one; at 0.5, 240 twips are 8 pixels.
int PixelsFromTwips(double twips, double scale = 1);

// A place's box, each of its four numbers rounded on its own: a box's far edge may lie a pixel
// from where its rounded far corner would be.
PixelBox PlacePixels(const Place& place, double scale = 1);

// A width of so many pixels in the layout (a pen, an outline, an indent, an icon, the pixel size
// of a platform's own font) at a scale, rounded to the nearest, never thinner than one: 3 at 0.5
// is 2, 1 at 0.25 stays 1.
int StrokePixels(int pixels, double scale = 1);

// A font's size in pixels, whatever the screen's resolution: points * 96 / 72 at the scale,
// rounded to the nearest, never below one. 18 pt is 24 pixels, 20.25 pt 27, 12 pt at 0.5 eight.
int FontPixels(const Font& font, double scale = 1);

// The sunken border of text boxes and picture boxes and the raised bevel of command buttons: two
// rings of one pixel each, at every scale.
inline constexpr int kBevelWidth = 2;

// How far from a frame's left edge its caption starts: 8 pixels as laid out.
int CaptionIndent(double scale = 1);

// Frames and picture boxes hold controls of their own (a frame from its outer edge, a picture box
// inside its border); no other control does.
bool HoldsControls(const Control& control);

// A picture box's drawing area, where its canvas is drawn and what it holds is placed: the inside
// of its border where it has one, relative to the box's top-left corner; never of negative size.
PixelBox DrawingAreaPixels(const PictureBoxControl& box, double scale = 1);

// A shape: its box, and how wide its outline is (0 where it has none; never more than half of
// what the box has room for, see OutlineSides).
struct ShapeLayout {
  PixelBox box;
  int outline = 0;
  friend bool operator==(const ShapeLayout&, const ShapeLayout&) = default;
};
ShapeLayout LayOutShape(const ShapeControl& shape, double scale = 1);

// The four sides of an outline outline pixels wide just inside a box width x height whose
// top-left pixel is (0, 0): top, bottom, left, right, each the full length of its edge and no
// thicker than the box is tall or wide.
std::array<PixelBox, 4> OutlineSides(int width, int height, int outline);

// A line control on the pixels of its container. Its ends are the pixels nearest to (x1, y1) and
// (x2, y2); a line across covers the pixels from its left end up to, not including, its right end
// (240 twips across are 16 pixels), a line down likewise, the pen's width centred on them with
// its odd pixel below or to the right: penBefore of the pen's pixels lie above or to the left.
struct LineLayout {
  DevicePixel from{0, 0};  // the ends, (x1, y1) and (x2, y2)
  DevicePixel to{0, 0};
  int pen = 1;        // its width in pixels
  int penBefore = 0;  // of which above a line across, left of a line down: (pen - 1) / 2
  // A line across or down: the pixels it covers. A slanted line: the rectangle that holds it with
  // its pen, from the ends less penBefore to the ends plus the rest of the pen.
  PixelBox box;
  bool slanted() const { return from.x != to.x && from.y != to.y; }
  friend bool operator==(const LineLayout&, const LineLayout&) = default;
};
LineLayout LayOutLine(const LineControl& line, double scale = 1);

// An image: its corner at its place, at the picture's natural size at a scale of 1; at another,
// resampled to run from its left and top edges to where its right and bottom edges lie at that
// scale, at least a pixel across and down. A picture of no pixels stays of no size.
PixelBox ImagePixels(const ImageControl& image, double scale = 1);

}  // namespace frame
