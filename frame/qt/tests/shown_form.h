#pragma once

#include <QString>
#include <string>
#include <vector>

#include "frame/core/form_description.h"
#include "frame/core/numeric_failure.h"
#include "frame/qt/loaded_form.h"

class QImage;
class QLineEdit;
class QWidget;

namespace frame::qt {

// For widget tests: a form as a program shows it, built from its description (Load raised), shown,
// made the active window and exposed. The failures and errors that escape its handlers are noted
// here instead of being shown in a message box.
class ShownForm {
 public:
  // scale as LoadedForm takes it: 1 as laid out.
  explicit ShownForm(FormDescription description, double scale = 1);
  ShownForm(const ShownForm&) = delete;
  ShownForm& operator=(const ShownForm&) = delete;

  LoadedForm& loaded() { return loaded_; }
  QWidget* window() const { return loaded_.window(); }
  // The widget of a control, or nullptr.
  QWidget* widget(const ControlId& id) const { return loaded_.widget(id); }
  // A text box's line edit, or nullptr for anything else.
  QLineEdit* textBox(const ControlId& id) const;
  // Clicks a command button with the left mouse button, in its middle.
  void click(const ControlId& button) const;
  // What a picture box's drawing area shows.
  QImage pixels(const ControlId& pictureBox) const;
  // The object name of the widget that has the focus; empty when none has it.
  QString focused() const;

  // The kinds of the numeric failures presented, in order, and their Russian messages.
  std::vector<FailureKind> failures() const;
  std::vector<std::string> failureMessages() const;
  // The other errors presented, as their Russian messages.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<NumericFailure> failures_;
  std::vector<std::string> errors_;
  LoadedForm loaded_;
};

}  // namespace frame::qt
