/*
 * Places the window, then hides by id whatever Decorations() lists, leaving other controls as
 * described.
 */
#include "uptoss/form_load.h"

#include "frame/core/lesson_frame.h"
#include "uptoss/decorations.h"

namespace uptoss {

void Form_Load(frame::Form& form) {
  frame::PlaceOnScreen(form);
  for (const frame::ControlId& decoration : Decorations())
    form.setVisible(decoration, false);
}

}  // namespace uptoss
