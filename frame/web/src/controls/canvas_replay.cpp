#include "canvas_replay.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "frame/core/canvas_raster.h"
#include "platform/bridge.h"
#include "platform/look.h"

namespace frame::web {

namespace {

// The drawing goes to the page in one call (bridge.js's lesson_draw), a list of steps of five
// numbers each, read where they lie in the program's memory: a call from the program to the page
// costs more than the drawing itself.
enum Step : std::int32_t { kFill = 0, kText = 1, kColour = 2 };

class Painter {
 public:
  Painter(const ReplayTarget& target, ReplayState& state) : target_(target), state_(state) {
    if (!state_.context)
      state_.context = Call(target.canvas, "getContext", "2d");
    context_ = state_.context;
    if (state_.fresh) {
      Call(context_, "setTransform", {1, 0, 0, 1, 0, 0});
      Set(context_, "textBaseline", "alphabetic");
      state_.font.clear();
      state_.colour.clear();
      state_.fresh = false;
    }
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
      std::string font = CssFont(target_.font, target_.ratio);
      if (font != state_.font) {
        Set(context_, "font", font);
        state_.ascent = Ascent();
        state_.font = std::move(font);
      }
      fontSet_ = true;
    }
    setColour(target_.foreColour);
    step(kText, text_(text.text), text.left, text.top + state_.ascent, 0);
  }

  // Draws the steps.
  void finish() {
    if (steps_.empty())
      return;
    std::string strings;
    for (const std::string& text : strings_)
      strings += text + '\x1f';
    lesson_draw(context_.place(), steps_.data(), static_cast<int>(steps_.size()), strings.data(),
                static_cast<int>(strings.size()));
  }

 private:
  // The font's ascent in device pixels, as the browser measures it; a browser that does not
  // (Firefox before 116) gets the ascent of the embedded Liberation Serif, 1825 of its 2048
  // units, which is what the browser would have measured for that face.
  int Ascent() {
    const double ascent = Number(Call(context_, "measureText", "0"), "fontBoundingBoxAscent");
    if (!std::isnan(ascent))
      return static_cast<int>(std::lround(ascent));
    return static_cast<int>(std::lround(FontPixels(target_.font) * target_.ratio * 1825 / 2048));
  }

  void setColour(const std::string& colour) {
    if (colour != state_.colour) {
      step(kColour, text_(colour), 0, 0, 0);
      state_.colour = colour;
    }
  }

  void fill(const std::string& colour, int left, int top, int width, int height) {
    setColour(colour);
    step(kFill, left, top, width, height);
  }

  void step(Step kind, int a, int b, int c, int d) {
    steps_.insert(steps_.end(), {kind, a, b, c, d});
  }

  // The text's number in the list of texts (colours and the text drawn).
  int text_(const std::string& text) {
    for (std::size_t i = 0; i < strings_.size(); ++i) {
      if (strings_[i] == text)
        return static_cast<int>(i);
    }
    strings_.push_back(text);
    return static_cast<int>(strings_.size() - 1);
  }

  const ReplayTarget& target_;
  ReplayState& state_;
  Handle context_;
  bool fontSet_ = false;  // the font checked against the state in this replay
  std::vector<std::int32_t> steps_;
  std::vector<std::string> strings_;
};

}  // namespace

void Replay(const ReplayTarget& target, const Canvas& canvas, ReplayState& state) {
  Painter painter(target, state);
  const DeviceArea area{target.widthPixels, target.heightPixels, target.ratio, target.ratio};
  for (const DevicePrimitive& primitive : Rasterise(canvas, area))
    std::visit(painter, primitive);
  painter.finish();
}

}  // namespace frame::web
