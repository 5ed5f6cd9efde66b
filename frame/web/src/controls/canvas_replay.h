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
  Handle canvas;
  int widthPixels = 0;  // device pixels of the drawing area
  int heightPixels = 0;
  double ratio = 1;  // device pixels to a CSS pixel
  std::string backColour;
  std::string foreColour;
  std::optional<Font> font;
};

// What a canvas's 2D context keeps from one replay to the next: the font and colour last set, so
// that each is set only when it changes. Setting the canvas's size resets the context, and with it
// this (reset()).
struct ReplayState {
  Handle context;
  bool fresh = true;  // the context as a new one is, or as setting the size leaves it
  std::string font;
  std::string colour;
  int ascent = 0;  // the font's, in whole device pixels

  void reset() { fresh = true; }
};

// Clears the canvas to the back colour and draws the list on the device pixels themselves, as
// frame::Rasterise puts it there for the desktop too: lines one device pixel wide, boxes from
// pixel edge to pixel edge, points one pixel, text with its top-left corner at the top-left
// corner of its pixel, in the box's font scaled by the ratio. Everything is clipped to the area.
void Replay(const ReplayTarget& target, const Canvas& canvas, ReplayState& state);

}  // namespace frame::web
