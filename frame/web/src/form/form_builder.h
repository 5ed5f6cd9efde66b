#pragma once

#include <map>
#include <memory>
#include <string>

#include "controls/picture_box.h"
#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// The elements of a form, by the names of their controls ("Label1(3)").
struct BuiltForm {
  val form = val::null();  // the form's client area, one element of the size laid out
  std::map<std::string, val> elements;
  std::map<std::string, std::unique_ptr<PictureBox>> pictureBoxes;
};

// Builds every control of the description into one form element (not yet in the page), inside
// its container. Within each container the windowed controls lie above the painted ones, and
// among siblings of the same sort the one listed first lies on top, as on the desktop. The tab
// order is the description's; nothing else takes the focus. The description must have no
// DescriptionProblems.
BuiltForm BuildForm(const FormDescription& description);

}  // namespace frame::web
