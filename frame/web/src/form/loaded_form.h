#pragma once

#include "dom_form.h"
#include "frame/core/form_description.h"
#include "frame/core/form_session.h"

namespace frame::web {

// Form1 built from its description into the page and run by a frame::FormSession on the page's
// platform (DomForm): every element made, put in the page, its Load event raised, then shown
// where Load placed it with the focus on the first control of the tab order. A failure in Load or
// in a Click handler is shown in the failure dialog, unless the handler unloaded the form; the
// steps before it keep their effects and the form goes on working. The page is the form's screen:
// when the viewport changes the form is scaled to fit and placed again by the same rule as at
// load, and its drawings are drawn again for the new device pixels.
// Throws std::invalid_argument, naming every fault, for a description with DescriptionProblems.
class LoadedForm {
 public:
  explicit LoadedForm(FormDescription description);
  LoadedForm(const LoadedForm&) = delete;
  LoadedForm& operator=(const LoadedForm&) = delete;

  bool unloaded() const { return session_.unloaded(); }
  // What the handlers see.
  Form& form() { return session_.form(); }
  // The form's elements.
  const BuiltForm& built() { return platform_.built(); }

 private:
  void fit();

  DomForm platform_;
  FormSession session_;
};

}  // namespace frame::web
