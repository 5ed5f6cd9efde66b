#pragma once

#include <functional>
#include <memory>

#include "frame/core/form.h"
#include "frame/core/form_description.h"
#include "frame/core/numeric_failure.h"

class QWidget;

namespace frame::qt {

// Tells the user about a failure that a handler did not handle. The default shows a modal message
// box in Russian; tests hand in their own so that nothing waits for a click.
using FailurePresenter = std::function<void(QWidget* window, const NumericFailure& failure)>;
void ShowFailureMessageBox(QWidget* window, const NumericFailure& failure);

// Form1 built from its description. Construction builds every widget and raises the Load event;
// the window is shown by show(). Needs a QApplication.
class LoadedForm {
 public:
  explicit LoadedForm(FormDescription description,
                      FailurePresenter presenter = ShowFailureMessageBox);
  ~LoadedForm();
  LoadedForm(const LoadedForm&) = delete;
  LoadedForm& operator=(const LoadedForm&) = delete;

  // Shows the window where Load placed it, with the focus on the first control of the tab order.
  void show();

  // The top-level window; its client area is the form.
  QWidget* window() const;
  // The widget of a control; its Qt object name is id.toString(), e.g. "Label1(3)".
  QWidget* widget(const ControlId& id) const;
  // What the handlers see.
  Form& form();

  // True once the form has been unloaded (Exit, or the title bar's close button).
  bool unloaded() const;
  // Called once when the form is unloaded.
  void onUnload(std::function<void()> callback);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace frame::qt
