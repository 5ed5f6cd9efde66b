#include "form_builder.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "controls/image_pixels.h"
#include "platform/events.h"

namespace frame::web {

namespace {

// The form's element where the page has its markup: the page's form of that name.
Handle FormInPage(const std::string& name) {
  Handle form = Call(Document(), "querySelector", ".lesson-form");
  if (!form || Text(form, "id") != name)
    return Handle();
  return form;
}

}  // namespace

void MakeForm(BuiltForm& built, const WindowDescription& window) {
  built.markup.makeWindow(window);
}

void MakeControl(BuiltForm& built, const Control& control) {
  built.markup.makeControl(control);
  if (const auto* box = std::get_if<PictureBoxControl>(&control))
    built.boxes.push_back(box);
  if (const auto* image = std::get_if<ImageControl>(&control))
    built.images.push_back(image);
}

void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order) {
  markup::MarkupPlatform& markup = built.markup;
  markup.setTabOrder(order);
  const markup::Tree& tree = markup.tree();
  built.form = FormInPage(tree.attribute(markup.form(), "id"));
  if (!built.form) {
    const Handle holder = CreateElement("div");
    Set(holder, "innerHTML", markup.html());
    built.form = Get(holder, "firstElementChild");
    Append(Get(Document(), "body"), built.form);
  }
  for (const PictureBoxControl* box : built.boxes) {
    const std::string key = box->id.toString();
    built.pictureBoxes[key] = std::make_unique<PictureBox>(*box, ElementOf(built, key));
  }
  for (const ImageControl* image : built.images)
    DrawPicture(ElementOf(built, image->id.toString()), image->picture);
  built.boxes.clear();
  built.images.clear();
}

Handle ElementOf(const BuiltForm& built, const std::string& control) {
  auto found = built.elements.find(control);
  if (found != built.elements.end())
    return found->second;
  if (built.markup.elements().count(control) == 0)
    throw std::invalid_argument("no control " + control);
  Handle element = ById(control);
  built.elements.emplace(control, element);
  return element;
}

void SetShown(BuiltForm& built, const ControlId& control, bool visible) {
  built.markup.setVisible(control, visible);
  for (const auto& [key, shown] : built.markup.takeDisplayChanges())
    SetStyle(ElementOf(built, key), "display", shown ? "" : "none");
}

void FocusFirstControl(const BuiltForm& built, const ControlId& control) {
  Handle first = ElementOf(built, control.toString());
  const Handle window = Window();
  const auto unfocused = [] {
    const Handle document = Document();
    const Handle active = Get(document, "activeElement");
    return !active || active.is(Get(document, "body")) ||
           active.is(Get(document, "documentElement"));
  };
  if (Get(window, "top").is(Get(window, "self"))) {
    // The pupil may have clicked into a box while the program was getting ready.
    if (unfocused())
      FocusInPlace(first);
    return;
  }
  // In a frame the embedding page keeps its focus, and its place, until the pupil clicks into
  // the lesson: a click that leaves no control focused gives the focus to the first one.
  Listen(Document(), "click", [first, unfocused](const Handle&) {
    if (unfocused())
      FocusInPlace(first);
  });
}

}  // namespace frame::web
