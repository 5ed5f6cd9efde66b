#pragma once

#include <map>
#include <string>

#include "frame/core/form.h"
#include "frame/core/form_description.h"
#include "frame/core/form_platform.h"
#include "frame/core/handler_run.h"

namespace frame {

// One form run on one platform: what every platform does the same, written once. The session
// checks the description, has the platform build it, raises Load, shows the form with the focus
// on the first control of the tab order, dispatches the clicks and ends the program:
//
// - Handlers run one at a time, each to its end (RunHandler catches what it throws); a click that
//   arrives while one runs (only possible from a nested event loop) is dropped.
// - After the form is unloaded nothing runs: a later click, Load or show does nothing.
// - What stopped a handler is told to the user through the platform (presentFailure,
//   presentError), after repaint; what the handler did before stays. Nothing is told when the
//   handler unloaded the form: the window it would be told over is gone.
// - Unloading closes the window at once; the program ends (FormPlatform::end) once no handler
//   runs any more: at once from the close button, after the handler from Exit.
//
// The handlers get form(): every call is checked against the description (a text of a text box,
// a canvas of a picture box, any control to show, hide or describe), a fault thrown as
// std::invalid_argument naming the control, before the platform sees it.
class FormSession {
 public:
  // Checks the description (RequireSound: std::invalid_argument naming every fault) before
  // anything is built; the platform must outlive the session.
  FormSession(FormDescription description, FormPlatform& platform);
  FormSession(const FormSession&) = delete;
  FormSession& operator=(const FormSession&) = delete;

  // Has the platform make the window, every control and the tab order (FormPlatform, steps 1-3).
  void build();
  // Raises Load, once.
  void load();
  // Shows the form, then focuses the first control of the tab order; nothing once unloaded.
  void show();
  // A command button pressed: runs its Click handler; nothing for a button without one.
  void click(const ControlId& button);
  // Unloads the form (Exit's unload, the title bar's close button, the window destroyed).
  void unload();

  bool unloaded() const { return unloaded_; }
  const FormDescription& description() const { return description_; }
  // What the handlers see.
  Form& form() { return form_; }
  const Form& form() const { return form_; }

 private:
  // The Form of the handlers: checks each call, then hands it to the platform.
  class CheckedForm : public Form {
   public:
    explicit CheckedForm(FormSession& session) : session_(session) {}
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
    FormSession& session_;
  };

  const Control& control(const ControlId& id) const;
  void run(const Handler& handler);

  FormDescription description_;
  FormPlatform& platform_;
  std::map<std::string, const Control*> controls_;  // by name, into description_
  CheckedForm form_;
  bool loaded_ = false;
  bool running_ = false;
  bool unloaded_ = false;
};

}  // namespace frame
