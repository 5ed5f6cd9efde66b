#pragma once

#include <string>
#include <variant>
#include <vector>

#include "frame/core/canvas.h"
#include "frame/core/colour.h"

namespace frame {

// A picture box's drawing area as its canvas is drawn on it: its size in device pixels, and how
// many device pixels make one logical pixel of the window as laid out (kTwipsPerPixel twips),
// across and down. That is the device pixel ratio times the scale a window is shown at, where it
// is shown smaller or larger than laid out.
struct DeviceArea {
  int width = 0;
  int height = 0;
  double pixelsPerLogicalX = 1;
  double pixelsPerLogicalY = 1;
};

// What a canvas becomes on the device pixels of its drawing area: a few primitives a platform
// draws as they are, in whole device pixels, (0, 0) the top-left pixel of the area.

// The whole area in the box's back colour.
struct ClearArea {
  friend bool operator==(const ClearArea&, const ClearArea&) = default;
};
// The rectangle of pixels from (left, top), width x height of them, in one colour.
struct FillPixels {
  int left, top, width, height;
  Colour colour;
  friend bool operator==(const FillPixels&, const FillPixels&) = default;
};
// A slanted line one device pixel wide from the pixel (x1, y1) to the pixel (x2, y2), both ends
// drawn, never smoothed; neither across nor down (those are FillPixels). Both ends lie within
// one pixel of the area, so the line is short enough for any platform's line.
struct SlantedLine {
  int x1, y1, x2, y2;
  Colour colour;
  friend bool operator==(const SlantedLine&, const SlantedLine&) = default;
};
// A text in the box's font and text colour, the top-left corner of its line at the top-left
// corner of the pixel (left, top). It may start off the area and still reach into it.
struct TextAtPixel {
  int left, top;
  std::string text;
  friend bool operator==(const TextAtPixel&, const TextAtPixel&) = default;
};

using DevicePrimitive = std::variant<ClearArea, FillPixels, SlantedLine, TextAtPixel>;

// The canvas on the area, by frame::CanvasMapping (where its rules are written out): first the
// background, then one primitive for each operation that shows, in order. Lines and points are
// one device pixel wide, boxes run from pixel edge to pixel edge, a line across or down is a
// rectangle of pixels; what lies wholly off the area is left out, and lines reaching far out are
// cut at the area first so that they keep their slope. The platform clips at the area.
std::vector<DevicePrimitive> Rasterise(const Canvas& canvas, const DeviceArea& area);

// One device pixel.
struct DevicePixel {
  int x, y;
  friend bool operator==(const DevicePixel&, const DevicePixel&) = default;
};

// The pixels of a slanted line, from its first end to its second (Bresenham): one in each column
// or each row, whichever are more, each touching the one before at a side or a corner. For a
// platform whose own lines are smoothed.
std::vector<DevicePixel> LinePixels(const SlantedLine& line);

}  // namespace frame
