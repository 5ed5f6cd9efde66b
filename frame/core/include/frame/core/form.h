#pragma once

#include <string>
#include <string_view>

#include "frame/core/canvas.h"
#include "frame/core/control_id.h"

namespace frame {

// What a handler can do with its loaded form. A FormSession gives it to the handlers, checking
// each call and handing it to its platform (Qt's widgets, the page's elements, or the
// display-less fake of the tests). Sizes and places are twips, single precision.
class Form {
 public:
  virtual ~Form() = default;

  // A text box's whole text; setting replaces it whole and shows it at once.
  virtual std::string text(const ControlId& textBox) const = 0;
  virtual void setText(const ControlId& textBox, std::string_view text) = 0;
  // Shows or hides an image, label or line.
  virtual void setVisible(const ControlId& control, bool visible) = 0;
  // The drawing of a picture box.
  virtual Canvas& canvas(const ControlId& pictureBox) = 0;
  // What assistive technology reads out about a control beyond its name: for a picture box, what
  // its drawing shows. Never shown; empty at start.
  virtual void setAccessibleDescription(const ControlId& control, std::string_view description) = 0;

  // The whole screen.
  virtual float screenWidth() const = 0;
  virtual float screenHeight() const = 0;
  // The window's outer size: the client area plus its decoration (title bar and borders).
  virtual float width() const = 0;
  virtual float height() const = 0;
  // Puts the window's outer top-left corner at (left, top) on the screen; the size stays.
  virtual void move(float left, float top) = 0;
  // Closes the window; with the only form unloaded the program ends.
  virtual void unload() = 0;

  // The decimal separator of the user's regional settings, "," under Russian ones.
  virtual std::string decimalSeparator() const = 0;
};

}  // namespace frame
