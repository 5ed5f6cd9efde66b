#include "form_builder.h"

#include <variant>
#include <vector>

#include "controls/painted_controls.h"
#include "controls/windowed_controls.h"
#include "frame/core/control_layout.h"
#include "frame/core/stacking_order.h"
#include "platform/look.h"

namespace frame::web {

namespace {

class Builder {
 public:
  Builder(const FormDescription& description, BuiltForm& built)
      : description_(description), built_(built) {}

  // Appends the children of one container from the bottom of the stack to its top, as a later
  // element lies above an earlier one; then the children of each nested container.
  void buildChildren(const ControlId& container, val parent) {
    const std::vector<const Control*> topDown = StackingOrder(description_, container);
    for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
      val element = std::visit([&](const auto& c) { return make(c); }, **it);
      built_.elements.insert_or_assign(IdOf(**it).toString(), element);
      Append(parent, element);
    }
    for (const Control* control : topDown) {
      if (!HoldsControls(*control))
        continue;
      // A frame holds its controls itself, a picture box in its drawing area.
      const std::string key = IdOf(*control).toString();
      const auto box = built_.pictureBoxes.find(key);
      buildChildren(IdOf(*control), box != built_.pictureBoxes.end() ? box->second->drawingArea()
                                                                     : built_.elements.at(key));
    }
  }

 private:
  val make(const FrameControl& c) { return MakeFrame(c); }
  val make(const PictureBoxControl& c) {
    auto box = std::make_unique<PictureBox>(c);
    val element = box->element();
    built_.pictureBoxes[c.id.toString()] = std::move(box);
    return element;
  }
  val make(const TextBoxControl& c) { return MakeTextBox(c); }
  val make(const CommandButtonControl& c) { return MakeCommandButton(c); }
  val make(const LabelControl& c) { return MakeLabel(c); }
  val make(const ShapeControl& c) { return MakeShape(c); }
  val make(const LineControl& c) { return MakeLine(c); }
  val make(const ImageControl& c) { return MakeImage(c); }

  const FormDescription& description_;
  BuiltForm& built_;
};

// The controls of the tab order take the focus in its order, before anything else on the page;
// every other control is left out of it.
void SetTabOrder(const FormDescription& description, BuiltForm& built) {
  for (auto& [name, element] : built.elements) {
    const std::string tag = element["tagName"].as<std::string>();
    if (tag == "INPUT" || tag == "BUTTON")
      element.set("tabIndex", -1);
  }
  int position = 1;
  for (const ControlId& id : description.tabOrder)
    built.elements.at(id.toString()).set("tabIndex", position++);
}

}  // namespace

BuiltForm BuildForm(const FormDescription& description) {
  BuiltForm built;
  built.form = CreateElement("div");
  // Named as the description names the form, as the desktop names its window.
  if (!description.window.name.empty())
    built.form.set("id", description.window.name);
  SetAttribute(built.form, "class", "lesson-form");
  SetAttribute(built.form, "role", "main");
  const std::string& name = !description.window.accessibleName.empty()
                                ? description.window.accessibleName
                                : description.window.caption;
  if (!name.empty())
    SetAttribute(built.form, "aria-label", name);
  SetStyle(built.form, "width", Px(PixelsFromTwips(description.window.clientWidth)));
  SetStyle(built.form, "height", Px(PixelsFromTwips(description.window.clientHeight)));
  SetStyle(built.form, "background-color", CssColour(description.window.backColour));
  Builder(description, built).buildChildren(ControlId{}, built.form);
  SetTabOrder(description, built);
  return built;
}

}  // namespace frame::web
