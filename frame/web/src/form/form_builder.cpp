#include "form_builder.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "controls/painted_controls.h"
#include "controls/windowed_controls.h"
#include "frame/core/control_layout.h"
#include "frame/core/stacking_order.h"
#include "platform/events.h"
#include "platform/look.h"
#include "platform/print_fit.h"

namespace frame::web {

namespace {

// A rectangle in CSS pixels from the form's top-left corner.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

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

// The windowed controls (frames, picture boxes, text boxes, buttons) all stand directly in the
// form element, in the window's tab order first, so that the keyboard and a screen reader go
// through them in the same order; a container's painted controls stay inside its element. Which
// lies above which is kept by z-index, counted as the nesting would paint them: each container,
// then everything in it, bottom to top, then its next sibling. Painted controls lie below every
// windowed one of their container, as they do inside its element.
class Builder {
 public:
  Builder(const FormDescription& description, BuiltForm& built)
      : description_(description), built_(built) {}

  void build() {
    buildChildren(ControlId{}, built_.form, Box{}, std::nullopt, {});
    std::vector<std::string> placed;
    auto append = [&](const std::string& key) {
      if (Has(placed, key))
        return;
      placed.push_back(key);
      auto wrapper = wrappers_.find(key);
      Append(built_.form, wrapper != wrappers_.end() ? wrapper->second : built_.elements.at(key));
    };
    for (const ControlId& id : description_.tabOrder)
      append(id.toString());
    for (const std::string& key : windowed_)
      append(key);
  }

 private:
  // The children of one container, bottom to top. origin is where the container's coordinates
  // start in the form, clip what of the form its ancestors leave visible (none: all of it).
  void buildChildren(const ControlId& container, val parent, Box origin, std::optional<Box> clip,
                     const std::vector<std::string>& ancestors) {
    const std::vector<const Control*> topDown = StackingOrder(description_, container);
    for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
      const Control& control = **it;
      const std::string key = IdOf(control).toString();
      val element = std::visit([&](const auto& c) { return make(c); }, control);
      built_.elements.insert_or_assign(key, element);
      if (!IsWindowed(control)) {
        Append(parent, element);
        continue;
      }
      const Place& place = PlaceOf(control);
      const PixelBox pixels = PlacePixels(place);
      const Box box{origin.left + pixels.left, origin.top + pixels.top, pixels.width,
                    pixels.height};
      SetStyle(element, "z-index", std::to_string(++rank_));
      if (clip && !Inside(box, *clip)) {
        // Cut to what its containers show, as nesting would: a box of that size around it.
        val wrapper = CreateElement("div");
        SetAttribute(wrapper, "class", "clip");
        PlaceElement(wrapper, clip->left, clip->top, clip->width, clip->height);
        SetStyle(wrapper, "overflow", "hidden");
        SetStyle(wrapper, "z-index", std::to_string(rank_));
        Append(wrapper, element);
        PlaceElement(element, box.left - clip->left, box.top - clip->top, box.width, box.height);
        wrappers_.insert_or_assign(key, wrapper);
      } else {
        PlaceElement(element, box.left, box.top, box.width, box.height);
      }
      windowed_.push_back(key);
      std::vector<std::string> inner = ancestors;
      inner.push_back(key);
      if (!ancestors.empty())
        built_.containers.push_back(inner);

      if (std::holds_alternative<FrameControl>(control)) {
        const std::optional<Box> frameClip = clip ? Intersection(*clip, box) : box;
        buildChildren(IdOf(control), element, box, frameClip, inner);
      } else if (const auto* picture = std::get_if<PictureBoxControl>(&control)) {
        const PixelBox inside = DrawingAreaPixels(*picture);
        const Box area{box.left + inside.left, box.top + inside.top, inside.width, inside.height};
        const std::optional<Box> areaClip = clip ? Intersection(*clip, area) : area;
        buildChildren(IdOf(control), built_.pictureBoxes.at(key)->drawingArea(), area, areaClip,
                      inner);
      }
    }
  }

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
  int rank_ = 0;
  std::vector<std::string> windowed_;  // bottom to top
  std::map<std::string, val> wrappers_;
};

// The controls of the tab order take the focus in its order, which is their order in the page
// (no positive tabindex); every other control is left out of it.
void SetTabOrder(const FormDescription& description, BuiltForm& built) {
  for (auto& [name, element] : built.elements) {
    const std::string tag = element["tagName"].as<std::string>();
    if (tag == "INPUT" || tag == "BUTTON")
      element.set("tabIndex", -1);
  }
  for (const ControlId& id : description.tabOrder)
    built.elements.at(id.toString()).set("tabIndex", 0);
}

void FocusInPlace(val element) {
  val options = val::object();
  options.set("preventScroll", true);
  element.call<void>("focus", options);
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
  const int width = PixelsFromTwips(description.window.clientWidth);
  const int height = PixelsFromTwips(description.window.clientHeight);
  SetStyle(built.form, "width", Px(width));
  SetStyle(built.form, "height", Px(height));
  SetStyle(built.form, "background-color", CssColour(description.window.backColour));
  Builder(description, built).build();
  SetTabOrder(description, built);
  FitPrintedPage(width, height);
  return built;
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

void FocusFirstControl(const FormDescription& description, const BuiltForm& built) {
  if (description.tabOrder.empty())
    return;
  val first = built.elements.at(description.tabOrder.front().toString());
  val window = val::global("window");
  if (window["top"].strictlyEquals(window["self"])) {
    FocusInPlace(first);
    return;
  }
  // In a frame the embedding page keeps its focus, and its place, until the pupil clicks into
  // the lesson: a click that leaves no control focused gives the focus to the first one.
  Listen(Document(), "click", [first](val) {
    val document = Document();
    val active = document["activeElement"];
    if (active.isNull() || active.isUndefined() || active.strictlyEquals(document["body"]) ||
        active.strictlyEquals(document["documentElement"])) {
      FocusInPlace(first);
    }
  });
}

}  // namespace frame::web
