#pragma once

#include <optional>
#include <string>

#include "frame/core/canvas.h"
#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// What a picture box's drawing is replayed with: its <canvas>, whose backing store holds the
// drawing area's device pixels, and the box's font and text colour.
struct ReplayTarget {
  val canvas;
  int widthPixels = 0;  // device pixels of the drawing area
  int heightPixels = 0;
  double ratio = 1;  // device pixels to a CSS pixel
  std::string backColour;
  std::string foreColour;
  std::optional<Font> font;
};

// Clears the canvas to the back colour and draws the list on the device pixels themselves, as
// frame::Rasterise puts it there for the desktop too: lines one device pixel wide, boxes from
// pixel edge to pixel edge, points one pixel, text with its top-left corner at the top-left
// corner of its pixel, in the box's font scaled by the ratio. Everything is clipped to the area.
void Replay(const ReplayTarget& target, const Canvas& canvas);

}  // namespace frame::web
