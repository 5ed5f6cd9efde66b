#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/picture_box.h"
#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// The elements of a form, by the names of their controls ("Label1(3)").
struct BuiltForm {
  val form = val::null();  // the form's client area, one element of the size laid out
  std::map<std::string, val> elements;
  std::map<std::string, std::unique_ptr<PictureBox>> pictureBoxes;
  // Each windowed control inside another: the containers it is in, outermost first, then the
  // control itself. The controls hidden by the form. (Lists: a few entries, and no more code.)
  std::vector<std::vector<std::string>> containers;
  std::vector<std::string> hidden;
};

// Builds every control of the description into one form element (not yet in the page), at its
// place in its container. Within each container the windowed controls lie above the painted ones,
// and among siblings of the same sort the one listed first lies on top, as on the desktop. The
// windowed controls stand in the page in the tab order, which is the description's, so that a
// screen reader reads them in the order the keyboard visits them; nothing else takes the focus.
// Printed, the form fits one sheet. The description must have no DescriptionProblems.
BuiltForm BuildForm(const FormDescription& description);

// Shows or hides a control, and with it every control inside it.
void SetShown(BuiltForm& built, const ControlId& control, bool visible);

// Gives the first control of the tab order the focus, without scrolling, where the lesson is the
// page of its tab. A lesson in a frame leaves the embedding page its focus until the pupil clicks
// into the lesson.
void FocusFirstControl(const FormDescription& description, const BuiltForm& built);

}  // namespace frame::web
