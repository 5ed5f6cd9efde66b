/*
 * Leaves the form's load-time work to the shared PlaceOnScreen helper.
 */
#include "sidetoss/form_load.h"

#include "frame/core/lesson_frame.h"

namespace sidetoss {

void Form_Load(frame::Form& form) {
  frame::PlaceOnScreen(form);
}

}  // namespace sidetoss
