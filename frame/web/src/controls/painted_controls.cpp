#include "painted_controls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/look.h"

namespace frame::web {

namespace {

Handle Painted(std::string_view tag, const ControlId& id, std::string_view kind) {
  Handle element = CreateElement(tag);
  Set(element, "id", id.toString());
  SetAttribute(element, "class", kind);
  return element;
}

// Fills an element's whole box with a colour. Drawn as its top border, not its background: a
// page printed without background graphics still shows it.
void Fill(const Handle& element, int height, Colour colour) {
  SetStyle(element, "border-top", Px(height) + " solid " + CssColour(colour));
}

}  // namespace

Handle MakeLabel(const LabelControl& label) {
  Handle element = Painted("div", label.id, label.wordWrap ? "label wrapped" : "label");
  // As on the desktop, a screen reader hears the controls by their accessible names, not the
  // pieces of captions that labels compose (a subscript "0", a fraction's "mV" and "2").
  SetAttribute(element, "aria-hidden", "true");
  PlaceElement(element, label.place);
  SetFont(element, label.font);
  SetStyle(element, "color", CssColour(label.foreColour.value_or(SystemColour::ButtonText)));
  SetStyle(element, "text-align", CssAlignment(label.alignment));
  if (!label.transparent)
    SetStyle(element, "background-color", CssColour(SystemColour::ButtonFace));
  SetText(element, label.caption);
  return element;
}

Handle MakeShape(const ShapeControl& shape) {
  Handle element = Painted("div", shape.id, "shape");
  SetAttribute(element, "aria-hidden", "true");
  const ShapeLayout layout = LayOutShape(shape);
  PlaceElement(element, layout.box);
  const int width = layout.box.width;
  const int height = layout.box.height;
  const int border = layout.outline;
  if (border > 0)
    SetStyle(element, "border", Px(border) + " solid " + CssColour(shape.borderColour));
  if (shape.opaque) {
    if (border == 0) {
      Fill(element, height, shape.fillColour);
    } else {
      Handle inside = Append(element, CreateElement("div"));
      PlaceElement(inside, 0, 0, std::max(width - 2 * border, 0), std::max(height - 2 * border, 0));
      Fill(inside, std::max(height - 2 * border, 0), shape.fillColour);
    }
  }
  return element;
}

Handle MakeLine(const LineControl& line) {
  Handle element = Painted("div", line.id, "line");
  SetAttribute(element, "aria-hidden", "true");
  const LineLayout layout = LayOutLine(line);
  const bool down = layout.from.x == layout.to.x && layout.from.y != layout.to.y;
  // The pen is the element's border (see Fill): its top edge across, its left edge down.
  SetStyle(element, down ? "border-left" : "border-top",
           Px(layout.pen) + " solid " + CssColour(line.colour));
  if (!layout.slanted()) {
    PlaceElement(element, layout.box);
  } else {
    // The pen's band from the first end, as long as the line, turned about that end.
    const double dx = layout.to.x - layout.from.x;
    const double dy = layout.to.y - layout.from.y;
    PlaceElement(element, layout.from.x, layout.from.y - layout.penBefore,
                 static_cast<int>(std::lround(std::hypot(dx, dy))), layout.pen);
    SetStyle(element, "transform-origin", "0 50%");
    SetStyle(element, "transform", "rotate(" + Decimal(std::atan2(dy, dx)) + "rad)");
  }
  return element;
}

Handle MakeImage(const ImageControl& image) {
  Handle element = Painted("canvas", image.id, "image");
  SetAttribute(element, "aria-hidden", "true");
  const Picture& picture = image.picture;
  Set(element, "width", picture.width);
  Set(element, "height", picture.height);
  PlaceElement(element, ImagePixels(image));
  if (picture.width <= 0 || picture.height <= 0)
    return element;
  std::vector<std::uint8_t> rgba;
  rgba.reserve(picture.pixels.size() * 4);
  for (std::uint32_t pixel : picture.pixels) {
    rgba.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgba.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgba.push_back(static_cast<std::uint8_t>(pixel));
    rgba.push_back(0xFF);
  }
  // The page copies the pixels out of the program's memory at once.
  PutPixels(element, rgba.data(), picture.width, picture.height);
  return element;
}

}  // namespace frame::web
