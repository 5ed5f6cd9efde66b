#include "form_builder.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "controls/painted_controls.h"
#include "controls/windowed_controls.h"
#include "platform/look.h"

namespace frame::web {

namespace {

val Make(BuiltForm&, const FrameControl& c) {
  return MakeFrame(c);
}
val Make(BuiltForm& built, const PictureBoxControl& c) {
  auto box = std::make_unique<PictureBox>(c);
  val element = box->element();
  built.pictureBoxes[c.id.toString()] = std::move(box);
  return element;
}
val Make(BuiltForm&, const TextBoxControl& c) {
  return MakeTextBox(c);
}
val Make(BuiltForm&, const CommandButtonControl& c) {
  return MakeCommandButton(c);
}
val Make(BuiltForm&, const LabelControl& c) {
  return MakeLabel(c);
}
val Make(BuiltForm&, const ShapeControl& c) {
  return MakeShape(c);
}
val Make(BuiltForm&, const LineControl& c) {
  return MakeLine(c);
}
val Make(BuiltForm&, const ImageControl& c) {
  return MakeImage(c);
}

// Where a container's controls go: the form, a frame, or the drawing area of a picture box.
val Parent(const BuiltForm& built, const ControlId& container) {
  if (container.isForm())
    return built.form;
  const std::string key = container.toString();
  if (const auto box = built.pictureBoxes.find(key); box != built.pictureBoxes.end())
    return box->second->drawingArea();
  return built.elements.at(key);
}

}  // namespace

void MakeControl(BuiltForm& built, const Control& control) {
  val element = std::visit([&](const auto& c) { return Make(built, c); }, control);
  built.elements.insert_or_assign(IdOf(control).toString(), element);
  Append(Parent(built, ContainerOf(control)), element);
}

// The controls of the tab order take the focus in its order, before anything else on the page;
// every other control is left out of it.
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order) {
  for (auto& [name, element] : built.elements) {
    const std::string tag = element["tagName"].as<std::string>();
    if (tag == "INPUT" || tag == "BUTTON")
      element.set("tabIndex", -1);
  }
  int position = 1;
  for (const ControlId& id : order)
    built.elements.at(id.toString()).set("tabIndex", position++);
}

void MakeForm(BuiltForm& built, const WindowDescription& window) {
  built.form = CreateElement("div");
  built.form.set("id", std::string("Form1"));
  SetAttribute(built.form, "class", "lesson-form");
  SetAttribute(built.form, "role", "main");
  const std::string& name = !window.accessibleName.empty() ? window.accessibleName : window.caption;
  if (!name.empty())
    SetAttribute(built.form, "aria-label", name);
  SetStyle(built.form, "width", Px(PixelsFromTwips(window.clientWidth)));
  SetStyle(built.form, "height", Px(PixelsFromTwips(window.clientHeight)));
  SetStyle(built.form, "background-color", CssColour(window.backColour));
}

}  // namespace frame::web
