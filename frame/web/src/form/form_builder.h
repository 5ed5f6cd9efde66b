#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/picture_box.h"
#include "frame/core/form_description.h"
#include "frame/markup/markup_platform.h"
#include "platform/dom.h"

namespace frame::web {

// The elements of a form, by the names of their controls ("Label1(3)"), as the form's markup
// (frame::markup::MarkupPlatform) lays them out: the page's platform builds that tree in the order
// of FormSession::build and then takes the elements it describes from the page.
struct BuiltForm {
  Handle form;  // the form's client area, one element of the size laid out
  // The elements found so far (ElementOf): only those the program touches are looked up.
  mutable std::map<std::string, Handle> elements;
  std::map<std::string, std::unique_ptr<PictureBox>> pictureBoxes;
  // The tree: what each element is, which controls hold which, which are hidden.
  markup::MarkupPlatform markup;
  // The picture boxes and images (in the session's description), which the page takes over once
  // it has their elements.
  std::vector<const PictureBoxControl*> boxes;
  std::vector<const ImageControl*> images;
};

// The form built in the order of FormSession::build (FormPlatform, steps 1 to 3): the tree made
// (the windowed controls in the tab order, stacked by z-index, as markup_platform.h says), then
// taken from the page. A lesson's page has the form's markup in it before its program runs (the
// build puts it there, as it stands after Load); where the page has none, the same markup is put
// into it first, so that every form is taken over the same way. Nothing the markup shows is
// written again: what the pupil typed before the program was ready stays.
void MakeForm(BuiltForm& built, const WindowDescription& window);
void MakeControl(BuiltForm& built, const Control& control);
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order);

// The element of a control the form has ("Label1(3)"), found in the page the first time it is
// asked for. Throws std::invalid_argument for a name the form has not.
Handle ElementOf(const BuiltForm& built, const std::string& control);

// Shows or hides a control, and with it every control inside it.
void SetShown(BuiltForm& built, const ControlId& control, bool visible);

// Gives a control (the first of the tab order) the focus, without scrolling, where the lesson is
// the page of its tab and the pupil has not put the focus into the form already. A lesson in a
// frame leaves the embedding page its focus until the pupil clicks into the lesson.
void FocusFirstControl(const BuiltForm& built, const ControlId& first);

}  // namespace frame::web
