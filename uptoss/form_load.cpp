#include "form_load.h"

#include "decorations.h"
#include "frame/core/lesson_frame.h"

namespace uptoss {

void Form_Load(frame::Form& form) {
  frame::PlaceOnScreen(form);
  for (const frame::ControlId& decoration : Decorations())
    form.setVisible(decoration, false);
}

}  // namespace uptoss
