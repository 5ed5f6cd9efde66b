#include "windowed_controls.h"

#include <cmath>

#include "platform/look.h"

namespace frame::web {

namespace {

// Liberation Serif's ascent and descent, in units of its em (2048): the height of a line of the
// caption without leading, which the border's top edge halves.
constexpr double kSerifAscent = 1825.0 / 2048;
constexpr double kSerifDescent = 443.0 / 2048;

int CaptionHeight(const std::optional<Font>& font) {
  const double pixels = FontPixels(font);
  return static_cast<int>(std::ceil(pixels * kSerifAscent) + std::ceil(pixels * kSerifDescent));
}

Handle Element(std::string_view tag, const ControlId& id, std::string_view kind) {
  Handle element = CreateElement(tag);
  Set(element, "id", id.toString());
  SetAttribute(element, "class", kind);
  return element;
}

void SetBevel(const Handle& element, const Bevel& bevel) {
  SetStyle(element, "border-color", BevelBorderColours(bevel));
  SetStyle(element, "box-shadow", BevelShadow(bevel));
}

}  // namespace

Handle MakeFrame(const FrameControl& frame) {
  Handle element = Element("div", frame.id, "frame");
  const PixelBox box = PlacePixels(frame.place);
  PlaceElement(element, box);
  SetStyle(element, "background-color", CssColour(frame.backColour));
  SetFont(element, frame.font);
  const int top = frame.caption.empty() ? 0 : CaptionHeight(frame.font) / 2;
  // Etched: a dark rectangle with a light one a pixel to the right and below.
  Handle border = Append(element, CreateElement("div"));
  SetAttribute(border, "class", "etched");
  SetAttribute(border, "aria-hidden", "true");
  PlaceElement(border, 0, top, box.width - 1, box.height - top - 1);
  if (!frame.caption.empty()) {
    Handle caption = Append(element, CreateElement("div"));
    SetAttribute(caption, "class", "caption");
    SetAttribute(caption, "aria-hidden", "true");
    SetStyle(caption, "left", Px(CaptionIndent()));
    SetStyle(caption, "top", "0px");
    SetStyle(caption, "height", Px(CaptionHeight(frame.font)));
    SetStyle(caption, "background-color", CssColour(frame.backColour));
    SetStyle(caption, "color", CssColour(frame.foreColour.value_or(SystemColour::ButtonText)));
    // An underline does not reach an absolutely placed child: the caption is given its own.
    if (frame.font && frame.font->underline)
      SetStyle(caption, "text-decoration", "underline");
    SetText(caption, frame.caption);
  }
  return element;
}

Handle MakeTextBox(const TextBoxControl& textBox) {
  Handle element = Element("input", textBox.id, "text-box");
  Set(element, "type", "text");
  SetAttribute(element, "inputmode", "text");
  SetAttribute(element, "autocomplete", "off");
  SetAttribute(element, "autocapitalize", "off");
  SetAttribute(element, "autocorrect", "off");
  SetAttribute(element, "spellcheck", "false");
  SetAttribute(element, "enterkeyhint", "done");
  if (!textBox.accessibleName.empty())
    SetAttribute(element, "aria-label", textBox.accessibleName);
  PlaceElement(element, textBox.place);
  SetFont(element, textBox.font);
  SetStyle(element, "color", CssColour(textBox.foreColour.value_or(SystemColour::WindowText)));
  SetStyle(element, "background-color", CssColour(SystemColour::WindowBackground));
  SetStyle(element, "text-align", CssAlignment(textBox.alignment));
  SetBevel(element, kSunken);
  Set(element, "value", textBox.text);
  return element;
}

Handle MakeCommandButton(const CommandButtonControl& button) {
  Handle element = Element("button", button.id, button.graphical ? "button graphical" : "button");
  Set(element, "type", "button");
  if (!button.accessibleName.empty())
    SetAttribute(element, "aria-label", button.accessibleName);
  PlaceElement(element, button.place);
  SetFont(element, button.font);
  SetStyle(element, "background-color", CssColour(button.backColour));
  // The bevel, raised and (in the style sheet, while pressed) sunken, is the style sheet's.
  Handle face = Append(element, CreateElement("span"));
  SetAttribute(face, "class", "face");
  SetText(face, button.caption);
  return element;
}

}  // namespace frame::web
