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
};

// The form built in the order of FormSession::build (FormPlatform, steps 1 to 3), not yet in the
// page.
// 1. The form's client area: one element of the size laid out, in its colour, named for
//    assistive technology by its accessible name or caption.
void MakeForm(BuiltForm& built, const WindowDescription& window);
// 2. One control's element, appended to its container's, which is already made: made from the
//    bottom of each container's stack to its top, a later element lies above an earlier one, so
//    the windowed controls lie above the painted ones and the one listed first on top, as on the
//    desktop.
void MakeControl(BuiltForm& built, const Control& control);
// 3. The tab order; nothing else takes the focus.
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order);

}  // namespace frame::web
