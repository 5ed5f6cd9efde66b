#pragma once

#include <functional>

#include "form/form_builder.h"
#include "frame/core/form_platform.h"
#include "frame/qt/failure_message_box.h"

namespace frame::qt {

// The Qt platform of a FormSession: the form built into widgets, and what the handlers do with it
// (the session checks every control first). Twips are turned into logical pixels at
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
// A window shown smaller because it did not fit the work area of its screen (MakeWindow) is moved
// where the placement rule puts it inside that area (FittedPlace), whatever place is asked for:
// the rule on the whole screen could put its title bar above the screen.
class WidgetForm : public FormPlatform {
 public:
  // The form at scale (1 as laid out), its decoration drawn by whom decoration says; failures
  // told by the presenters, over the window.
  WidgetForm(WindowDecoration decoration, double scale, FailurePresenter presenter,
             ErrorPresenter errorPresenter);

  void makeWindow(const WindowDescription& window) override;
  void makeControl(const Control& control) override;
  void setTabOrder(const std::vector<ControlId>& order) override;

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
  std::string decimalSeparator() const override;

  // Qt repaints a picture box whenever its canvas changes.
  void repaint() override {}
  void presentFailure(const NumericFailure& failure) override;
  void presentError(const std::string& message) override;
  void show() override;
  void focus(const ControlId& control) override;
  // Hides the window.
  void close() override;
  // Calls what onEnd was given.
  void end() override;

  void onEnd(std::function<void()> callback) { onEnd_ = std::move(callback); }
  const BuiltForm& built() const { return built_; }

 private:
  QWidget* widget(const ControlId& control) const;
  QMargins decoration() const;

  WindowDecoration decoration_;
  double scale_;
  FailurePresenter presenter_;
  ErrorPresenter errorPresenter_;
  BuiltForm built_;
  std::function<void()> onEnd_;
};

}  // namespace frame::qt
