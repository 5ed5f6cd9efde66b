#include "frame/web/run_program.h"

#include <emscripten.h>

#include "form/loaded_form.h"
#include "platform/dom.h"

namespace frame::web {

int RunProgram(FormDescription description) {
  // The form lives as long as the page: its handlers answer the page's events after main returns.
  static LoadedForm* form = nullptr;
  form = new LoadedForm(std::move(description));
  // The page tells its tests and its timing that the form is ready for the user.
  Call(Get(Window(), "performance"), "mark", "lesson-ready");
  SetAttribute(Get(Document(), "documentElement"), "data-ready",
               form->unloaded() ? "ended" : "form");
  return 0;
}

}  // namespace frame::web
