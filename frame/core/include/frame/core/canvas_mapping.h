#pragma once

#include "frame/core/canvas.h"
#include "frame/core/form_description.h"

namespace frame {

// How a picture box maps user coordinates to the pixels of its drawing area (the inside of its
// border), one axis at a time, in device pixels (the logical pixels at a ratio of 1):
//
//   position(u) = (u - origin) * pixels / units          (in double, multiplied before divided)
//   pixel(u)    = floor(position(u))                     (clamped to -1 .. extent, see below)
//
// that is the pixel whose square holds the point. After Scale (u1)-(u2) on an axis of N pixels:
// origin u1, pixels N, units u2 - u1, so u1 is the outer edge of the first pixel (0) and u2 the
// outer edge of the last: u2 itself falls just outside, on pixel N. A box that starts on the
// bottom edge and reaches down shows nothing, and one that reaches up from it stands on the last
// row. Before any Scale the user units are twips: origin 0, pixels 1, units 15, so
// pixel(u) = floor(u / 15).
//
// Example: Scale (-1, -5)-(15, 30) on a drawing area 413 x 245 pixels: y = 23 -> 28 * 245 / 35 =
// 196 -> row 196; y = 25 -> 30 * 245 / 35 = 210 -> row 210.
//
// What each operation covers (every span inclusive at both ends):
//   Line       the pixels between pixel(x1), pixel(y1) and pixel(x2), pixel(y2), one pixel wide;
//   FilledBox  columns from pixel(x) to pixel(x + dx), rows from pixel(y) to pixel(y + dy), in
//              either order, so a box of zero height is a one-pixel line;
//   PSet       the one pixel (pixel(x), pixel(y));
//   Print      the text with its top-left corner at the top-left corner of that pixel.
// Everything is clipped at the drawing area. A pixel off the area is reported as -1 or extent,
// which keeps boxes reaching far outside from overflowing while leaving what shows unchanged.
struct AxisMapping {
  double origin = 0;
  double pixels = 1;
  double units = kTwipsPerPixel;
  int extent = 0;  // pixels along this axis of the drawing area

  double position(double u) const { return (u - origin) * pixels / units; }
  int pixel(double u) const { return pixelAt(position(u)); }
  // The pixel of a position already mapped (a line's end after clipping), clamped the same way.
  int pixelAt(double position) const;
};

struct CanvasMapping {
  AxisMapping x;
  AxisMapping y;

  // The mapping before any Scale: twips from the top-left corner of the drawing area.
  static CanvasMapping Twips(int widthPixels, int heightPixels);
  static CanvasMapping FromScale(const ScaleOp& scale, int widthPixels, int heightPixels);
  // The mapping in force after the whole list, as the replay sees it.
  static CanvasMapping AfterOperations(const Canvas& canvas, int widthPixels, int heightPixels);
};

}  // namespace frame
