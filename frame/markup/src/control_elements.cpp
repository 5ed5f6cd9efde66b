#include "frame/markup/control_elements.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/core/control_layout.h"
#include "frame/markup/css.h"

namespace frame::markup {

namespace {

// Liberation Serif's ascent and descent, in units of its em (2048): the height of a line of the
// caption without leading, which the border's top edge halves.
constexpr double kSerifAscent = 1825.0 / 2048;
constexpr double kSerifDescent = 443.0 / 2048;

int CaptionHeight(const std::optional<Font>& font) {
  const double pixels = FontPixels(font);
  return static_cast<int>(std::ceil(pixels * kSerifAscent) + std::ceil(pixels * kSerifDescent));
}

int Element(Tree& tree, std::string_view tag, const ControlId& id, std::string_view kind) {
  const int element = tree.make(tag);
  tree.setAttribute(element, "id", id.toString());
  tree.setAttribute(element, "class", kind);
  return element;
}

// The name assistive technology reads for a control that has one of its own.
void Name(Tree& tree, int element, std::string_view accessibleName) {
  if (!accessibleName.empty())
    tree.setAttribute(element, "aria-label", accessibleName);
}

void Place(Tree& tree, int element, int left, int top, int width, int height) {
  tree.setStyle(element, "left", Px(left));
  tree.setStyle(element, "top", Px(top));
  tree.setStyle(element, "width", Px(width));
  tree.setStyle(element, "height", Px(height));
}

void Place(Tree& tree, int element, const PixelBox& box) {
  Place(tree, element, box.left, box.top, box.width, box.height);
}

void SetFont(Tree& tree, int element, const std::optional<Font>& font) {
  tree.setStyle(element, "font", CssFont(font, 1));
  if (font && font->underline)
    tree.setStyle(element, "text-decoration", "underline");
}

void SetBevel(Tree& tree, int element, const Bevel& bevel) {
  tree.setStyle(element, "border-color", BevelBorderColours(bevel));
  tree.setStyle(element, "box-shadow", BevelShadow(bevel));
}

// Fills an element's whole box with a colour. Drawn as its top border, not its background: a
// page printed without background graphics still shows it.
void Fill(Tree& tree, int element, int height, Colour colour) {
  tree.setStyle(element, "border-top", Px(height) + " solid " + CssColour(colour));
}

}  // namespace

int MakeFrame(Tree& tree, const FrameControl& frame) {
  const int element = Element(tree, "div", frame.id, "frame");
  const PixelBox box = PlacePixels(frame.place);
  Place(tree, element, box);
  tree.setStyle(element, "background-color", CssColour(frame.backColour));
  SetFont(tree, element, frame.font);
  const int top = frame.caption.empty() ? 0 : CaptionHeight(frame.font) / 2;
  // Etched: a dark rectangle with a light one a pixel to the right and below.
  const int border = tree.append(element, tree.make("div"));
  tree.setAttribute(border, "class", "etched");
  tree.setAttribute(border, "aria-hidden", "true");
  Place(tree, border, 0, top, box.width - 1, box.height - top - 1);
  if (!frame.caption.empty()) {
    const int caption = tree.append(element, tree.make("div"));
    tree.setAttribute(caption, "class", "caption");
    tree.setAttribute(caption, "aria-hidden", "true");
    tree.setStyle(caption, "left", Px(CaptionIndent()));
    tree.setStyle(caption, "top", "0px");
    tree.setStyle(caption, "height", Px(CaptionHeight(frame.font)));
    tree.setStyle(caption, "background-color", CssColour(frame.backColour));
    tree.setStyle(caption, "color", CssColour(frame.foreColour.value_or(SystemColour::ButtonText)));
    // An underline does not reach an absolutely placed child: the caption is given its own.
    if (frame.font && frame.font->underline)
      tree.setStyle(caption, "text-decoration", "underline");
    tree.setText(caption, frame.caption);
  }
  return element;
}

int MakeTextBox(Tree& tree, const TextBoxControl& textBox) {
  const int element = Element(tree, "input", textBox.id, "text-box");
  tree.setAttribute(element, "type", "text");
  tree.setAttribute(element, "inputmode", "text");
  tree.setAttribute(element, "autocomplete", "off");
  tree.setAttribute(element, "autocapitalize", "off");
  tree.setAttribute(element, "autocorrect", "off");
  tree.setAttribute(element, "spellcheck", "false");
  tree.setAttribute(element, "enterkeyhint", "done");
  Name(tree, element, textBox.accessibleName);
  tree.setAttribute(element, "value", textBox.text);
  Place(tree, element, PlacePixels(textBox.place));
  SetFont(tree, element, textBox.font);
  tree.setStyle(element, "color", CssColour(textBox.foreColour.value_or(SystemColour::WindowText)));
  tree.setStyle(element, "background-color", CssColour(SystemColour::WindowBackground));
  tree.setStyle(element, "text-align", CssAlignment(textBox.alignment));
  SetBevel(tree, element, kSunken);
  return element;
}

int MakeCommandButton(Tree& tree, const CommandButtonControl& button) {
  const int element =
      Element(tree, "button", button.id, button.graphical ? "button graphical" : "button");
  tree.setAttribute(element, "type", "button");
  Name(tree, element, button.accessibleName);
  Place(tree, element, PlacePixels(button.place));
  SetFont(tree, element, button.font);
  tree.setStyle(element, "background-color", CssColour(button.backColour));
  // The bevel, raised and (in the style sheet, while pressed) sunken, is the style sheet's.
  const int face = tree.append(element, tree.make("span"));
  tree.setAttribute(face, "class", "face");
  tree.setText(face, button.caption);
  return element;
}

int MakePictureBox(Tree& tree, const PictureBoxControl& box) {
  const int element =
      Element(tree, "div", box.id, box.border ? "picture-box bordered" : "picture-box");
  tree.setAttribute(element, "role", "img");
  Name(tree, element, box.accessibleName);
  Place(tree, element, PlacePixels(box.place));
  if (box.border)
    SetBevel(tree, element, kSunken);
  const PixelBox drawing = DrawingAreaPixels(box);
  const int area = tree.append(element, tree.make("div"));
  tree.setAttribute(area, "class", "drawing-area");
  // Placed inside the element's padding box, which starts inside the outer ring of the border (the
  // CSS border; the inner ring is a shadow inside it).
  const int offset = box.border ? drawing.left - 1 : 0;
  Place(tree, area, offset, offset, drawing.width, drawing.height);
  tree.setStyle(area, "background-color", CssColour(box.backColour));
  const int canvas = tree.append(area, tree.make("canvas"));
  tree.setAttribute(canvas, "class", "drawing");
  // Of the area's size in CSS pixels until the page draws on it at the screen's device pixels.
  tree.setAttribute(canvas, "width", std::to_string(drawing.width));
  tree.setAttribute(canvas, "height", std::to_string(drawing.height));
  Place(tree, canvas, 0, 0, drawing.width, drawing.height);
  return element;
}

int MakeLabel(Tree& tree, const LabelControl& label) {
  const int element = Element(tree, "div", label.id, label.wordWrap ? "label wrapped" : "label");
  // As on the desktop, a screen reader hears the controls by their accessible names, not the
  // pieces of captions that labels compose (a subscript "0", a fraction's "mV" and "2").
  tree.setAttribute(element, "aria-hidden", "true");
  Place(tree, element, PlacePixels(label.place));
  SetFont(tree, element, label.font);
  tree.setStyle(element, "color", CssColour(label.foreColour.value_or(SystemColour::ButtonText)));
  tree.setStyle(element, "text-align", CssAlignment(label.alignment));
  if (!label.transparent)
    tree.setStyle(element, "background-color", CssColour(SystemColour::ButtonFace));
  tree.setText(element, label.caption);
  return element;
}

int MakeShape(Tree& tree, const ShapeControl& shape) {
  const int element = Element(tree, "div", shape.id, "shape");
  tree.setAttribute(element, "aria-hidden", "true");
  const ShapeLayout layout = LayOutShape(shape);
  Place(tree, element, layout.box);
  const int width = layout.box.width;
  const int height = layout.box.height;
  const int border = layout.outline;
  if (border > 0)
    tree.setStyle(element, "border", Px(border) + " solid " + CssColour(shape.borderColour));
  if (shape.opaque) {
    if (border == 0) {
      Fill(tree, element, height, shape.fillColour);
    } else {
      const int inside = tree.append(element, tree.make("div"));
      Place(tree, inside, 0, 0, std::max(width - 2 * border, 0), std::max(height - 2 * border, 0));
      Fill(tree, inside, std::max(height - 2 * border, 0), shape.fillColour);
    }
  }
  return element;
}

int MakeLine(Tree& tree, const LineControl& line) {
  const int element = Element(tree, "div", line.id, "line");
  tree.setAttribute(element, "aria-hidden", "true");
  const LineLayout layout = LayOutLine(line);
  const bool down = layout.from.x == layout.to.x && layout.from.y != layout.to.y;
  // The pen is the element's border (see Fill): its top edge across, its left edge down.
  tree.setStyle(element, down ? "border-left" : "border-top",
                Px(layout.pen) + " solid " + CssColour(line.colour));
  if (!layout.slanted()) {
    Place(tree, element, layout.box);
  } else {
    // The pen's band from the first end, as long as the line, turned about that end.
    const double dx = layout.to.x - layout.from.x;
    const double dy = layout.to.y - layout.from.y;
    Place(tree, element, layout.from.x, layout.from.y - layout.penBefore,
          static_cast<int>(std::lround(std::hypot(dx, dy))), layout.pen);
    tree.setStyle(element, "transform-origin", "0 50%");
    tree.setStyle(element, "transform", "rotate(" + Decimal(std::atan2(dy, dx)) + "rad)");
  }
  return element;
}

int MakeImage(Tree& tree, const ImageControl& image) {
  const int element = Element(tree, "canvas", image.id, "image");
  tree.setAttribute(element, "aria-hidden", "true");
  tree.setAttribute(element, "width", std::to_string(image.picture.width));
  tree.setAttribute(element, "height", std::to_string(image.picture.height));
  Place(tree, element, ImagePixels(image));
  return element;
}

}  // namespace frame::markup
