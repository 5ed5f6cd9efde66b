/*
 * Builds a form as a tree of elements and keeps it current as texts, visibility and position
 * change. makeWindow comes first, then makeControl with each container before its contents, then
 * setTabOrder, which hangs the windowed controls on the form; before that html() lacks them.
 * Windowed controls stand side by side in the page, not nested, so that the page order can be the
 * tab order. What nesting would have given is rebuilt: positions counted from the form, z-index
 * for stacking, wrappers for clipping, and chains of containers for hiding.
 */
#include "frame/markup/markup_platform.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "frame/core/control_layout.h"
#include "frame/core/numeric_failure.h"
#include "frame/markup/control_elements.h"
#include "frame/markup/css.h"

namespace frame::markup {

namespace {

constexpr auto kTwips = static_cast<float>(kTwipsPerPixel);

bool Has(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

const Place& PlaceOf(const Control& control) {
  return std::visit(
      [](const auto& c) -> const Place& {
        if constexpr (requires { c.place; }) {
          return c.place;
        } else {
          // Static, so that the reference outlives the call for a control type that has no place.
          static const Place none;
          return none;
        }
      },
      control);
}

// These overloads let std::visit in makeControl choose the maker by the control's type; a new
// control type needs one here to compile.
int Make(Tree& tree, const FrameControl& c) {
  return MakeFrame(tree, c);
}
int Make(Tree& tree, const PictureBoxControl& c) {
  return MakePictureBox(tree, c);
}
int Make(Tree& tree, const TextBoxControl& c) {
  return MakeTextBox(tree, c);
}
int Make(Tree& tree, const CommandButtonControl& c) {
  return MakeCommandButton(tree, c);
}
int Make(Tree& tree, const LabelControl& c) {
  return MakeLabel(tree, c);
}
int Make(Tree& tree, const ShapeControl& c) {
  return MakeShape(tree, c);
}
int Make(Tree& tree, const LineControl& c) {
  return MakeLine(tree, c);
}
int Make(Tree& tree, const ImageControl& c) {
  return MakeImage(tree, c);
}

}  // namespace

void MarkupPlatform::makeWindow(const WindowDescription& window) {
  form_ = tree_.make("div");
  // Named as the description names the form, as the desktop names its window.
  if (!window.name.empty())
    tree_.setAttribute(form_, "id", window.name);
  tree_.setAttribute(form_, "class", "lesson-form");
  tree_.setAttribute(form_, "role", "main");
  // The accessible name goes first here, the reverse of PageTitle.
  const std::string& name = !window.accessibleName.empty() ? window.accessibleName : window.caption;
  if (!name.empty())
    tree_.setAttribute(form_, "aria-label", name);
  width_ = PixelsFromTwips(window.clientWidth);
  height_ = PixelsFromTwips(window.clientHeight);
  tree_.setStyle(form_, "width", Px(width_));
  tree_.setStyle(form_, "height", Px(height_));
  tree_.setStyle(form_, "background-color", CssColour(window.backColour));
  // The form is entered as a container under the default id. It has no clip, so controls that
  // cross its edge get no wrapper, and its chain is empty, which tells makeControl that a control
  // is not nested.
  building_[ControlId{}.toString()] = {form_, Box{}, std::nullopt, {}};
}

// Which lies above which is counted as the nesting would paint them: each container, then
// everything in it, bottom to top, then its next sibling (the order the controls come in).
// Painted controls lie below every windowed one of their container, as they do inside its
// element.
void MarkupPlatform::makeControl(const Control& control) {
  // Throws std::out_of_range when the container has not been made yet.
  const Container in = building_.at(ContainerOf(control).toString());
  const std::string key = IdOf(control).toString();
  const int element = std::visit([&](const auto& c) { return Make(tree_, c); }, control);
  elements_.insert_or_assign(key, element);
  if (std::holds_alternative<PictureBoxControl>(control)) {
    // Relies on the order in which MakePictureBox appends: the drawing area is the element's first
    // child and the canvas is the area's.
    const int area = tree_.node(element).children.at(0);
    pictureBoxes_[key] = {area, tree_.node(area).children.at(0)};
    canvases_[key];
  }
  // A painted control stays nested, with the position its maker gave it, so it is clipped, stacked
  // and hidden along with its container's element. Painted siblings overlap in the order they are
  // made.
  if (!IsWindowed(control)) {
    tree_.append(in.element, element);
    return;
  }
  const PixelBox pixels = PlacePixels(PlaceOf(control));
  // Counted from the form, not the container: a control at 10, 5 in a frame whose box starts at
  // 100, 50 gets 110, 55. This replaces the position its maker wrote.
  const Box box{in.origin.left + pixels.left, in.origin.top + pixels.top, pixels.width,
                pixels.height};
  tree_.setStyle(element, "z-index", std::to_string(++rank_));
  const auto inside = [](const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
  };
  const auto place = [&](int node, int left, int top) {
    tree_.setStyle(node, "left", Px(left));
    tree_.setStyle(node, "top", Px(top));
  };
  if (in.clip && !inside(box, *in.clip)) {
    // Cut to what its containers show, as nesting would: a box of that size around it.
    const Box& clip = *in.clip;
    // With a clip from 100 to 200 across, a control at 190 that is 30 wide gets a wrapper at 100
    // and stands at 90 inside it, so 10 pixels show.
    const int wrapper = tree_.make("div");
    tree_.setAttribute(wrapper, "class", "clip");
    place(wrapper, clip.left, clip.top);
    tree_.setStyle(wrapper, "width", Px(clip.width));
    tree_.setStyle(wrapper, "height", Px(clip.height));
    tree_.setStyle(wrapper, "overflow", "hidden");
    // The wrapper is what competes with the other controls on the form, so it needs the control's
    // rank too.
    tree_.setStyle(wrapper, "z-index", std::to_string(rank_));
    tree_.append(wrapper, element);
    place(element, box.left - clip.left, box.top - clip.top);
    wrappers_.insert_or_assign(key, wrapper);
  } else {
    place(element, box.left, box.top);
  }
  windowed_.push_back(key);
  // The chain runs from the outermost container to the control itself: F, P, T for T in P in F. It
  // is kept only for nested controls, as no other windowed control can hide one that stands
  // directly on the form.
  std::vector<std::string> chain = in.chain;
  chain.push_back(key);
  if (!in.chain.empty())
    containers_.push_back(chain);

  const auto intersection = [](const Box& a, const Box& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Boxes that do not meet give a size of zero, never a negative one, so whatever lies in them
    // is cut away entirely.
    return Box{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
  };
  if (std::holds_alternative<FrameControl>(control)) {
    // Clips add up: contents show only where this box and every container around it let them.
    const std::optional<Box> clip = in.clip ? intersection(*in.clip, box) : box;
    building_[key] = {element, box, clip, chain};
  } else if (const auto* picture = std::get_if<PictureBoxControl>(&control)) {
    // Contents of a picture box are measured from its drawing area, inside the border, and painted
    // ones are appended to that area rather than to the outer element.
    const PixelBox drawing = DrawingAreaPixels(*picture);
    const Box area{box.left + drawing.left, box.top + drawing.top, drawing.width, drawing.height};
    const std::optional<Box> clip = in.clip ? intersection(*in.clip, area) : area;
    building_[key] = {pictureBoxes_.at(key).area, area, clip, chain};
  }
}

// The controls of the tab order take the focus in its order, which is their order in the page
// (no positive tabindex); every other control is left out of it.
void MarkupPlatform::setTabOrder(const std::vector<ControlId>& order) {
  std::vector<std::string> placed;
  // Appends each control once: those in the tab order first, then the remaining windowed ones in
  // the order they were made. A clipped control already hangs in its wrapper, so the wrapper is
  // appended in its place.
  auto append = [&](const std::string& key) {
    if (Has(placed, key))
      return;
    placed.push_back(key);
    auto wrapper = wrappers_.find(key);
    tree_.append(form_, wrapper != wrappers_.end() ? wrapper->second : elements_.at(key));
  };
  for (const ControlId& id : order)
    append(id.toString());
  for (const std::string& key : windowed_)
    append(key);
  for (const auto& [name, element] : elements_) {
    const std::string& tag = tree_.node(element).tag;
    if (tag == "input" || tag == "button")
      tree_.setAttribute(element, "tabindex", "-1");
  }
  // Must follow the loop above, which has just set -1 on every input and button, including those
  // in the order.
  for (const ControlId& id : order)
    tree_.setAttribute(elements_.at(id.toString()), "tabindex", "0");
  // Only building needs these; containers_ stays, since setVisible goes on using it.
  building_.clear();
  wrappers_.clear();
}

std::string MarkupPlatform::html() const {
  return tree_.html(form_);
}

int MarkupPlatform::element(const ControlId& control) const {
  auto it = elements_.find(control.toString());
  if (it == elements_.end())
    throw std::invalid_argument("no control " + control.toString());
  return it->second;
}

std::string MarkupPlatform::text(const ControlId& textBox) const {
  return tree_.attribute(element(textBox), "value");
}

void MarkupPlatform::setText(const ControlId& textBox, std::string_view text) {
  tree_.setAttribute(element(textBox), "value", text);
}

bool MarkupPlatform::shown(const std::string& key) const {
  if (Has(hidden_, key))
    return false;
  for (const std::vector<std::string>& chain : containers_) {
    // A chain ends with the control it belongs to, so the search for a hidden container leaves out
    // that last entry. A control without a chain depends on its own flag alone.
    if (chain.back() == key) {
      return std::none_of(chain.begin(), chain.end() - 1,
                          [&](const std::string& container) { return Has(hidden_, container); });
    }
  }
  return true;
}

void MarkupPlatform::display(const std::string& key) {
  const bool now = shown(key);
  const int node = elements_.at(key);
  // Compares with what the element shows now, so a control that was already hidden for another
  // reason records no change.
  if ((tree_.style(node, "display") != "none") == now)
    return;
  // The empty value removes the property, which leaves the display to the style sheet.
  tree_.setStyle(node, "display", now ? "" : "none");
  displayChanges_.emplace_back(key, now);
}

void MarkupPlatform::setVisible(const ControlId& control, bool visible) {
  const std::string key = control.toString();
  // Called for its exception: an unknown control is refused before hidden_ changes.
  element(control);
  // A lesson may show its controls again on every press: where nothing changes, nothing is done.
  if (Has(hidden_, key) != visible)
    return;
  std::erase(hidden_, key);
  if (!visible)
    hidden_.push_back(key);
  display(key);
  // The windowed controls inside it stand beside it in the page: they follow it.
  for (const std::vector<std::string>& chain : containers_) {
    // Looks for the key among the containers only, not as the chain's own control. When F is shown
    // again, T in P in F stays hidden as long as P is hidden.
    if (std::find(chain.begin(), chain.end() - 1, key) != chain.end() - 1)
      display(chain.back());
  }
}

std::vector<std::pair<std::string, bool>> MarkupPlatform::takeDisplayChanges() {
  // Hands the list over and leaves it empty, so each change is reported once.
  return std::exchange(displayChanges_, {});
}

Canvas& MarkupPlatform::canvas(const ControlId& pictureBox) {
  auto it = canvases_.find(pictureBox.toString());
  if (it == canvases_.end())
    throw std::invalid_argument(pictureBox.toString() + " is no picture box");
  return it->second;
}

void MarkupPlatform::setAccessibleDescription(const ControlId& control,
                                              std::string_view description) {
  tree_.setAttribute(element(control), "aria-description", description);
}

// The form is its own screen: Load's placement puts it at 0, 0.
float MarkupPlatform::screenWidth() const {
  return width();
}

float MarkupPlatform::screenHeight() const {
  return height();
}

float MarkupPlatform::width() const {
  // Converted back from the form's pixel width, so it agrees with the size in the markup.
  return static_cast<float>(width_) * kTwips;
}

float MarkupPlatform::height() const {
  return static_cast<float>(height_) * kTwips;
}

void MarkupPlatform::move(float left, float top) {
  tree_.setStyle(form_, "left", Px(PixelsFromTwips(left)));
  tree_.setStyle(form_, "top", Px(PixelsFromTwips(top)));
}

void MarkupPlatform::presentFailure(const NumericFailure& failure) {
  // Messages are collected rather than shown; MarkupAfterLoad passes them on in told.
  told_.push_back(FailureMessage(failure));
}

void MarkupPlatform::presentError(const std::string& message) {
  told_.push_back(message);
}

}  // namespace frame::markup
