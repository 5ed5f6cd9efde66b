#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/core/canvas.h"
#include "frame/core/control_id.h"
#include "frame/core/form_description.h"
#include "frame/core/numeric_failure.h"

namespace frame {

// What a platform implements so that a FormSession can run a form on it: widgets, elements or
// plain values. The session calls it in a fixed order (docs/architecture.md, "The platform
// contract") and only with controls the description has, of the kind each call names; the rules
// of the form (one handler at a time, nothing after Unload, what is told to the user) are the
// session's, never the platform's.
class FormPlatform {
 public:
  virtual ~FormPlatform() = default;

  // Building, once, before Load, in this order.
  // 1. The window: its client area at its laid-out size, in its colour, not yet shown.
  virtual void makeWindow(const WindowDescription& window) = 0;
  // 2. Every control at its laid-out place in its container, which is already made: each
  //    container's children from the bottom of its stack to the top (StackingOrder reversed),
  //    each frame and picture box followed at once by its own children.
  virtual void makeControl(const Control& control) = 0;
  // 3. The last step of building: the controls that take the focus, in the order Tab goes
  //    through them; no other control takes it. After this the form is complete.
  virtual void setTabOrder(const std::vector<ControlId>& order) = 0;

  // What the handlers do (Form), checked by the session: a text box's text, read and replaced
  // whole and shown at once; a control shown or hidden; a picture box's drawing; what assistive
  // technology says of a control beyond its name.
  virtual std::string text(const ControlId& textBox) const = 0;
  virtual void setText(const ControlId& textBox, std::string_view text) = 0;
  virtual void setVisible(const ControlId& control, bool visible) = 0;
  virtual Canvas& canvas(const ControlId& pictureBox) = 0;
  virtual void setAccessibleDescription(const ControlId& control, std::string_view description) = 0;
  // The screen, the window's outer size and its place: twips, single precision (Form).
  virtual float screenWidth() const = 0;
  virtual float screenHeight() const = 0;
  virtual float width() const = 0;
  virtual float height() const = 0;
  virtual void move(float left, float top) = 0;
  virtual std::string decimalSeparator() const = 0;

  // Running.
  // After each handler that ran while the form stays loaded (Load included), before anything is
  // told: the drawings brought up to date where the platform does not repaint on each change.
  virtual void repaint() = 0;
  // Tells the user what stopped a handler: a numeric failure (FailureMessage), or any other
  // error as the Russian text HandlerOutcome gives. The form goes on working afterwards.
  virtual void presentFailure(const NumericFailure& failure) = 0;
  virtual void presentError(const std::string& message) = 0;
  // Shows the window where Load placed it; then the first control of the tab order gets the
  // focus (focus), if there is one.
  virtual void show() = 0;
  virtual void focus(const ControlId& control) = 0;
  // The form is unloaded: the window goes away at once, even while the handler that unloaded it
  // still runs.
  virtual void close() = 0;
  // The program's end: the form is unloaded and no handler runs any more. Called once, after
  // close.
  virtual void end() = 0;
};

}  // namespace frame
