#pragma once

#include <functional>

#include "dom_form.h"
#include "form_builder.h"
#include "frame/core/form_description.h"
#include "platform/events.h"

namespace frame::web {

// Form1 built from its description into the page: every element made, put in the page, its Load
// event raised, then shown where Load placed it with the focus on the first control of the tab
// order. A failure in Load or in a Click handler is shown in the failure dialog; the steps before
// it keep their effects and the form goes on working. The page is the form's screen: when the
// viewport changes the form is scaled to fit and placed again by the same rule as at load, and
// its drawings are drawn again for the new device pixels.
// Throws std::invalid_argument, naming every fault, for a description with DescriptionProblems.
class LoadedForm {
 public:
  explicit LoadedForm(FormDescription description);
  LoadedForm(const LoadedForm&) = delete;
  LoadedForm& operator=(const LoadedForm&) = delete;

  bool unloaded() const { return unloaded_; }

 private:
  void run(const Handler& handler);
  void fit();
  void paint();  // draw() and align()
  void draw();
  void align();
  void settleBeforeNextFrame();
  void unload();

  FormDescription description_;
  BuiltForm built_;
  DomForm form_;
  Later settle_;  // after a handler: the drawings, and what needs the page laid out
  Later draw_;    // after a handler, in a task of its own: the drawings
  Later warm_;    // after the first frame: warmed_ in a task of its own
  Later warmed_;
  double scale_ = 1;
  bool running_ = false;
  bool settling_ = false;  // an animation frame asked for by settleBeforeNextFrame
  bool unloaded_ = false;
};

}  // namespace frame::web
