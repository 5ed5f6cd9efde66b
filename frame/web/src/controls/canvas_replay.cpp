#include "canvas_replay.h"

#include <cmath>
#include <variant>

#include "frame/core/canvas_raster.h"
#include "platform/look.h"

namespace frame::web {

namespace {

class Painter {
 public:
  Painter(const ReplayTarget& target)
      : target_(target), context_(target.canvas.call<val>("getContext", std::string("2d"))) {
    context_.call<void>("setTransform", 1, 0, 0, 1, 0, 0);
  }

  void operator()(const ClearArea&) {
    fill(target_.backColour, 0, 0, target_.widthPixels, target_.heightPixels);
  }

  void operator()(const FillPixels& pixels) {
    fill(CssColour(pixels.colour), pixels.left, pixels.top, pixels.width, pixels.height);
  }

  // The canvas's own lines are smoothed, so a slanted line is put down one device pixel at a time.
  void operator()(const SlantedLine& line) {
    const std::string colour = CssColour(line.colour);
    for (const DevicePixel& pixel : LinePixels(line))
      fill(colour, pixel.x, pixel.y, 1, 1);
  }

  void operator()(const TextAtPixel& text) {
    // Its baseline lies the font's ascent, in whole device pixels, below the top of the corner
    // pixel.
    if (!fontSet_) {
      context_.set("font", CssFont(target_.font, target_.ratio));
      context_.set("textBaseline", std::string("alphabetic"));
      context_.set("fillStyle", target_.foreColour);
      lastColour_ = target_.foreColour;
      ascent_ = Ascent();
      fontSet_ = true;
    }
    setColour(target_.foreColour);
    context_.call<void>("fillText", text.text, static_cast<double>(text.left),
                        static_cast<double>(text.top) + ascent_);
  }

 private:
  // The font's ascent in device pixels, as the browser measures it; a browser that does not
  // (Firefox before 116) gets the ascent of the embedded Liberation Serif, 1825 of its 2048
  // units, which is what the browser would have measured for that face.
  int Ascent() {
    val ascent = context_.call<val>("measureText", std::string("0"))["fontBoundingBoxAscent"];
    if (ascent.isNumber())
      return static_cast<int>(std::lround(ascent.as<double>()));
    return static_cast<int>(std::lround(FontPixels(target_.font) * target_.ratio * 1825 / 2048));
  }

  void setColour(const std::string& colour) {
    if (colour != lastColour_) {
      context_.set("fillStyle", colour);
      lastColour_ = colour;
    }
  }

  void fill(const std::string& colour, int left, int top, int width, int height) {
    setColour(colour);
    context_.call<void>("fillRect", left, top, width, height);
  }

  const ReplayTarget& target_;
  val context_;
  std::string lastColour_;
  bool fontSet_ = false;
  int ascent_ = 0;
};

}  // namespace

void Replay(const ReplayTarget& target, const Canvas& canvas) {
  Painter painter(target);
  const DeviceArea area{target.widthPixels, target.heightPixels, target.ratio, target.ratio};
  for (const DevicePrimitive& primitive : Rasterise(canvas, area))
    std::visit(painter, primitive);
}

}  // namespace frame::web
