#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/picture_box.h"
#include "frame/core/form_description.h"
#include "platform/dom.h"

namespace frame::web {

// The elements of a form, by the names of their controls ("Label1(3)").
struct BuiltForm {
  Handle form;  // the form's client area, one element of the size laid out
  std::map<std::string, Handle> elements;
  std::map<std::string, std::unique_ptr<PictureBox>> pictureBoxes;
  // Each windowed control inside another: the containers it is in, outermost first, then the
  // control itself. The controls hidden by the form. (Lists: a few entries, and no more code.)
  std::vector<std::vector<std::string>> containers;
  std::vector<std::string> hidden;

  // While it is built (MakeControl): where each container's controls go, where its coordinates
  // start in the form and what of the form its containers leave visible (none: all of it), and
  // the containers it is in; the windowed controls bottom to top and the boxes cutting some of
  // them to their containers; the size of the form.
  struct Box {  // CSS pixels from the form's top-left corner
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  struct Container {
    Handle element;
    Box origin;
    std::optional<Box> clip;
    std::vector<std::string> chain;
  };
  std::map<std::string, Container> building;
  int rank = 0;
  std::vector<std::string> windowed;
  std::map<std::string, Handle> wrappers;
  int width = 0;
  int height = 0;
};

// The form built in the order of FormSession::build (FormPlatform, steps 1 to 3), not yet in the
// page. Within each container the windowed controls lie above the painted ones, and among
// siblings of the same sort the one listed first lies on top, as on the desktop. The windowed
// controls stand in the page in the tab order, which is the description's, so that a screen
// reader reads them in the order the keyboard visits them; nothing else takes the focus. Printed,
// the form fits one sheet.
// 1. The form's client area: one element of the size laid out, in its colour, named for
//    assistive technology by its accessible name or caption.
void MakeForm(BuiltForm& built, const WindowDescription& window);
// 2. One control at its place in its container, which is already made; each container's
//    children come from the bottom of its stack to its top, each frame and picture box followed
//    at once by its own children.
void MakeControl(BuiltForm& built, const Control& control);
// 3. The windowed controls put into the form, the tab order's first; nothing else takes the
//    focus.
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order);

// Shows or hides a control, and with it every control inside it.
void SetShown(BuiltForm& built, const ControlId& control, bool visible);

// Gives a control (the first of the tab order) the focus, without scrolling, where the lesson is
// the page of its tab. A lesson in a frame leaves the embedding page its focus until the pupil
// clicks into the lesson.
void FocusFirstControl(const BuiltForm& built, const ControlId& first);

}  // namespace frame::web
