#pragma once

#include <functional>

#include "form/form_builder.h"
#include "frame/core/form.h"

namespace frame::qt {

// The form as handlers see it, over the built widgets. Twips are turned into logical pixels at
// kTwipsPerPixel to a pixel, rounded to the nearest.
//
// The window's outer size is its client area plus the decoration the window manager puts around it.
// On X11 Qt knows that decoration only once the window is shown; before (while Load places the
// window) the window manager is asked for it (_NET_REQUEST_FRAME_EXTENTS). Where it gives no
// answer the decoration is estimated as 4 pixels at the left, right and bottom and 4 + the style's
// title bar height at the top (PM_TitleBarHeight, 24 pixels with Fusion): 8 x 32 pixels in all,
// a little more than openbox's 2 x 21, less than desktops with wide borders. Once the window is on
// screen with a known decoration, the decoration itself counts.
//
// A window shown smaller because it did not fit the work area of its screen (BuildForm) is moved
// where the placement rule puts it inside that area (FittedPlace), whatever place is asked for:
// the rule on the whole screen could put its title bar above the screen.
class WidgetForm : public Form {
 public:
  WidgetForm(BuiltForm& built, std::function<void()> unload);

  std::string text(const ControlId& textBox) const override;
  void setText(const ControlId& textBox, std::string_view text) override;
  void setVisible(const ControlId& control, bool visible) override;
  Canvas& canvas(const ControlId& pictureBox) override;
  void setAccessibleDescription(const ControlId& control, std::string_view description) override;

  float screenWidth() const override;
  float screenHeight() const override;
  float width() const override;
  float height() const override;
  void move(float left, float top) override;
  void unload() override;

  std::string decimalSeparator() const override;

 private:
  QWidget* widget(const ControlId& control) const;
  QMargins decoration() const;

  BuiltForm& built_;
  std::function<void()> unload_;
};

}  // namespace frame::qt
