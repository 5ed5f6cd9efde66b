#pragma once

#include <string>

#include "canvas_replay.h"
#include "frame/core/canvas.h"
#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// A picture box: an element with the sunken border (if it has one) around its drawing area, a
// <canvas> under the controls placed on the box (frame::markup::MakePictureBox). To assistive
// technology it is an image named by its accessible name and described by what its drawing shows.
class PictureBox {
 public:
  // The box's element, as the form's markup made it.
  PictureBox(const PictureBoxControl& box, const Handle& element);
  PictureBox(const PictureBox&) = delete;
  PictureBox& operator=(const PictureBox&) = delete;

  Handle element() const { return element_; }
  // Where the controls on the box go: the inside of its border.
  Handle drawingArea() const { return area_; }
  Canvas& canvas() { return canvas_; }
  void setDescription(std::string_view description);

  // Draws the list again if it changed since the last paint, or whatever it holds when the ratio
  // of device pixels to CSS pixels has changed (zoom, another screen, a scaled-down form).
  void paint(double ratio);
  // Puts the canvas on whole device pixels: where the box's place in the page falls between
  // them (a form centred at a ratio of 1.5), the canvas is moved by the fraction, so that the
  // browser shows each of its pixels on one device pixel rather than blending neighbours.
  void align(double ratio);
  // Has the next paint draw the list again even if it did not change (the fonts arrived).
  void invalidate() { changed_ = true; }

 private:
  PictureBoxControl box_;
  Handle element_;
  Handle area_;
  Handle canvasElement_;
  Canvas canvas_;
  bool changed_ = true;
  double ratio_ = 0;
  std::string transform_ = "none";  // the canvas's as last set
  ReplayState replay_;
  int widthPixels_ = 0;  // CSS pixels of the drawing area
  int heightPixels_ = 0;
};

}  // namespace frame::web
