#include "picture_box.h"

#include <cmath>
#include <string>

#include "canvas_replay.h"
#include "platform/look.h"

namespace frame::web {

PictureBox::PictureBox(const PictureBoxControl& box, const Handle& element)
    : box_(box),
      element_(element),
      area_(Get(element, "firstElementChild")),
      canvasElement_(Get(area_, "firstElementChild")) {
  const PixelBox drawing = DrawingAreaPixels(box);
  widthPixels_ = drawing.width;
  heightPixels_ = drawing.height;
  canvas_.onChange([this] { changed_ = true; });
}

void PictureBox::setDescription(std::string_view description) {
  if (description.empty()) {
    Call(element_, "removeAttribute", "aria-description");
  } else {
    SetAttribute(element_, "aria-description", description);
  }
}

void PictureBox::paint(double ratio) {
  if (!changed_ && ratio == ratio_)
    return;
  ReplayTarget target{
      .canvas = canvasElement_,
      .widthPixels = static_cast<int>(std::lround(widthPixels_ * ratio)),
      .heightPixels = static_cast<int>(std::lround(heightPixels_ * ratio)),
      .ratio = ratio,
      .backColour = CssColour(box_.backColour),
      .foreColour = CssColour(box_.foreColour.value_or(SystemColour::ButtonText)),
      .font = box_.font,
  };
  if (ratio != ratio_) {
    // Setting the size clears the canvas, so only when it changes. Shown at exactly its pixels:
    // the drawing area clips the fraction of a CSS pixel that rounding adds.
    Set(canvasElement_, "width", target.widthPixels);
    Set(canvasElement_, "height", target.heightPixels);
    SetStyle(canvasElement_, "width", Px(target.widthPixels / ratio));
    SetStyle(canvasElement_, "height", Px(target.heightPixels / ratio));
    replay_.reset();
  }
  Replay(target, canvas_, replay_);
  changed_ = false;
  ratio_ = ratio;
}

void PictureBox::align(double ratio) {
  // The drawing area's place, which the canvas's own transform does not move.
  const Handle rect = Call(area_, "getBoundingClientRect");
  const double screen = Number(Window(), "devicePixelRatio");
  const double left = Number(rect, "left") * screen;
  const double top = Number(rect, "top") * screen;
  const double dx = std::round(left) - left;
  const double dy = std::round(top) - top;
  // In the box's own CSS pixels, which the form's scale may shrink.
  const double perCss = ratio;
  const std::string transform = std::abs(dx) < 1e-3 && std::abs(dy) < 1e-3
                                    ? "none"
                                    : "translate(" + Px(dx / perCss) + ", " + Px(dy / perCss) + ")";
  if (transform == transform_)
    return;
  SetStyle(canvasElement_, "transform", transform);
  transform_ = transform;
}

}  // namespace frame::web
