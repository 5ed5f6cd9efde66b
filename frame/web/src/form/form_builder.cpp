#include "form_builder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "controls/painted_controls.h"
#include "controls/windowed_controls.h"
#include "frame/core/control_layout.h"
#include "platform/events.h"
#include "platform/look.h"
#include "platform/print_fit.h"

namespace frame::web {

namespace {

using Box = BuiltForm::Box;

bool Has(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

Box Intersection(const Box& a, const Box& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

const Place& PlaceOf(const Control& control) {
  return std::visit(
      [](const auto& c) -> const Place& {
        if constexpr (requires { c.place; }) {
          return c.place;
        } else {
          static const Place none;
          return none;
        }
      },
      control);
}

Handle Make(BuiltForm&, const FrameControl& c) {
  return MakeFrame(c);
}
Handle Make(BuiltForm& built, const PictureBoxControl& c) {
  auto box = std::make_unique<PictureBox>(c);
  Handle element = box->element();
  built.pictureBoxes[c.id.toString()] = std::move(box);
  return element;
}
Handle Make(BuiltForm&, const TextBoxControl& c) {
  return MakeTextBox(c);
}
Handle Make(BuiltForm&, const CommandButtonControl& c) {
  return MakeCommandButton(c);
}
Handle Make(BuiltForm&, const LabelControl& c) {
  return MakeLabel(c);
}
Handle Make(BuiltForm&, const ShapeControl& c) {
  return MakeShape(c);
}
Handle Make(BuiltForm&, const LineControl& c) {
  return MakeLine(c);
}
Handle Make(BuiltForm&, const ImageControl& c) {
  return MakeImage(c);
}

bool Shown(const BuiltForm& built, const std::string& key) {
  if (Has(built.hidden, key))
    return false;
  for (const std::vector<std::string>& chain : built.containers) {
    if (chain.back() == key) {
      return std::none_of(chain.begin(), chain.end() - 1, [&](const std::string& container) {
        return Has(built.hidden, container);
      });
    }
  }
  return true;
}

}  // namespace

void MakeForm(BuiltForm& built, const WindowDescription& window) {
  built.form = CreateElement("div");
  // Named as the description names the form, as the desktop names its window.
  if (!window.name.empty())
    Set(built.form, "id", window.name);
  SetAttribute(built.form, "class", "lesson-form");
  SetAttribute(built.form, "role", "main");
  const std::string& name = !window.accessibleName.empty() ? window.accessibleName : window.caption;
  if (!name.empty())
    SetAttribute(built.form, "aria-label", name);
  built.width = PixelsFromTwips(window.clientWidth);
  built.height = PixelsFromTwips(window.clientHeight);
  SetStyle(built.form, "width", Px(built.width));
  SetStyle(built.form, "height", Px(built.height));
  SetStyle(built.form, "background-color", CssColour(window.backColour));
  built.building[ControlId{}.toString()] = {built.form, Box{}, std::nullopt, {}};
}

// The windowed controls (frames, picture boxes, text boxes, buttons) all stand directly in the
// form element, in the window's tab order first, so that the keyboard and a screen reader go
// through them in the same order; a container's painted controls stay inside its element. Which
// lies above which is kept by z-index, counted as the nesting would paint them: each container,
// then everything in it, bottom to top, then its next sibling (the order the controls come in).
// Painted controls lie below every windowed one of their container, as they do inside its
// element.
void MakeControl(BuiltForm& built, const Control& control) {
  const BuiltForm::Container in = built.building.at(ContainerOf(control).toString());
  const std::string key = IdOf(control).toString();
  Handle element = std::visit([&](const auto& c) { return Make(built, c); }, control);
  built.elements.insert_or_assign(key, element);
  if (!IsWindowed(control)) {
    Append(in.element, element);
    return;
  }
  const Place& place = PlaceOf(control);
  const PixelBox pixels = PlacePixels(place);
  const Box box{in.origin.left + pixels.left, in.origin.top + pixels.top, pixels.width,
                pixels.height};
  SetStyle(element, "z-index", std::to_string(++built.rank));
  if (in.clip && !Inside(box, *in.clip)) {
    // Cut to what its containers show, as nesting would: a box of that size around it.
    const Box& clip = *in.clip;
    Handle wrapper = CreateElement("div");
    SetAttribute(wrapper, "class", "clip");
    PlaceElement(wrapper, clip.left, clip.top, clip.width, clip.height);
    SetStyle(wrapper, "overflow", "hidden");
    SetStyle(wrapper, "z-index", std::to_string(built.rank));
    Append(wrapper, element);
    PlaceElement(element, box.left - clip.left, box.top - clip.top, box.width, box.height);
    built.wrappers.insert_or_assign(key, wrapper);
  } else {
    PlaceElement(element, box.left, box.top, box.width, box.height);
  }
  built.windowed.push_back(key);
  std::vector<std::string> inner = in.chain;
  inner.push_back(key);
  if (!in.chain.empty())
    built.containers.push_back(inner);

  if (std::holds_alternative<FrameControl>(control)) {
    const std::optional<Box> frameClip = in.clip ? Intersection(*in.clip, box) : box;
    built.building[key] = {element, box, frameClip, inner};
  } else if (const auto* picture = std::get_if<PictureBoxControl>(&control)) {
    const PixelBox inside = DrawingAreaPixels(*picture);
    const Box area{box.left + inside.left, box.top + inside.top, inside.width, inside.height};
    const std::optional<Box> areaClip = in.clip ? Intersection(*in.clip, area) : area;
    built.building[key] = {built.pictureBoxes.at(key)->drawingArea(), area, areaClip, inner};
  }
}

// The controls of the tab order take the focus in its order, which is their order in the page
// (no positive tabindex); every other control is left out of it.
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order) {
  std::vector<std::string> placed;
  auto append = [&](const std::string& key) {
    if (Has(placed, key))
      return;
    placed.push_back(key);
    auto wrapper = built.wrappers.find(key);
    Append(built.form, wrapper != built.wrappers.end() ? wrapper->second : built.elements.at(key));
  };
  for (const ControlId& id : order)
    append(id.toString());
  for (const std::string& key : built.windowed)
    append(key);
  for (auto& [name, element] : built.elements) {
    const std::string tag = Text(element, "tagName");
    if (tag == "INPUT" || tag == "BUTTON")
      Set(element, "tabIndex", -1);
  }
  for (const ControlId& id : order)
    Set(built.elements.at(id.toString()), "tabIndex", 0);
  FitPrintedPage(built.width, built.height);
  built.building.clear();
  built.wrappers.clear();
}

void SetShown(BuiltForm& built, const ControlId& control, bool visible) {
  const std::string key = control.toString();
  std::erase(built.hidden, key);
  if (!visible)
    built.hidden.push_back(key);
  SetStyle(built.elements.at(key), "display", Shown(built, key) ? "" : "none");
  // The windowed controls inside it stand beside it in the page: they follow it.
  for (const std::vector<std::string>& chain : built.containers) {
    if (std::find(chain.begin(), chain.end() - 1, key) != chain.end() - 1)
      SetStyle(built.elements.at(chain.back()), "display",
               Shown(built, chain.back()) ? "" : "none");
  }
}

void FocusFirstControl(const BuiltForm& built, const ControlId& control) {
  Handle first = built.elements.at(control.toString());
  const Handle window = Window();
  if (Get(window, "top").is(Get(window, "self"))) {
    FocusInPlace(first);
    return;
  }
  // In a frame the embedding page keeps its focus, and its place, until the pupil clicks into
  // the lesson: a click that leaves no control focused gives the focus to the first one.
  Listen(Document(), "click", [first](const Handle&) {
    const Handle document = Document();
    const Handle active = Get(document, "activeElement");
    if (!active || active.is(Get(document, "body")) ||
        active.is(Get(document, "documentElement"))) {
      FocusInPlace(first);
    }
  });
}

}  // namespace frame::web
