#include "canvas_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <variant>

#include "frame/core/canvas_mapping.h"
#include "platform/look.h"

namespace frame::web {

namespace {

// Cuts the segment a-b to the rectangle [lo, hi] (both axes), in place; false when nothing is left.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, double loX, double loY, double hiX,
                 double hiY) {
  double t0 = 0;
  double t1 = 1;
  const double dx = bx - ax;
  const double dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - loX, hiX - ax, ay - loY, hiY - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0)
        return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1)
      return false;
  }
  const double ax0 = ax;
  const double ay0 = ay;
  ax = ax0 + t0 * dx;
  ay = ay0 + t0 * dy;
  bx = ax0 + t1 * dx;
  by = ay0 + t1 * dy;
  return true;
}

// The inclusive span of pixels between two mapped coordinates, as a left/top and a length.
std::pair<int, int> Span(int a, int b) {
  return {std::min(a, b), std::abs(b - a) + 1};
}

class Painter {
 public:
  Painter(const ReplayTarget& target)
      : target_(target),
        context_(target.canvas.call<val>("getContext", std::string("2d"))),
        mapping_(CanvasMapping::Twips(target.widthPixels, target.heightPixels)) {
    // Before any Scale the user units are twips: 15 to a CSS pixel.
    mapping_.x.pixels = target.ratio;
    mapping_.y.pixels = target.ratio;
    context_.call<void>("setTransform", 1, 0, 0, 1, 0, 0);
    fill(target.backColour, 0, 0, target.widthPixels, target.heightPixels);
  }

  void operator()(const ScaleOp& op) {
    mapping_ = CanvasMapping::FromScale(op, target_.widthPixels, target_.heightPixels);
  }

  void operator()(const LineOp& op) {
    double ax = mapping_.x.position(op.x1);
    double ay = mapping_.y.position(op.y1);
    double bx = mapping_.x.position(op.x2);
    double by = mapping_.y.position(op.y2);
    // Off-area parts are cut first so that far-away ends keep the slope and fit in an int.
    if (!ClipSegment(ax, ay, bx, by, -1, -1, target_.widthPixels, target_.heightPixels))
      return;
    const int x0 = mapping_.x.pixelAt(ax);
    const int y0 = mapping_.y.pixelAt(ay);
    const int x1 = mapping_.x.pixelAt(bx);
    const int y1 = mapping_.y.pixelAt(by);
    const std::string colour = CssColour(op.colour);
    if (x0 == x1 || y0 == y1) {
      const auto [left, width] = Span(x0, x1);
      const auto [top, height] = Span(y0, y1);
      fill(colour, left, top, width, height);
      return;
    }
    // A slanted line, one device pixel at a time (Bresenham), never smoothed.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    for (;;) {
      fill(colour, x, y, 1, 1);
      if (x == x1 && y == y1)
        break;
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        x += sx;
      }
      if (twice <= dx) {
        error += dx;
        y += sy;
      }
    }
  }

  void operator()(const BoxOp& op) {
    const auto [left, width] =
        Span(mapping_.x.pixel(op.x), mapping_.x.pixel(static_cast<double>(op.x) + op.dx));
    const auto [top, height] =
        Span(mapping_.y.pixel(op.y), mapping_.y.pixel(static_cast<double>(op.y) + op.dy));
    fill(CssColour(op.colour), left, top, width, height);
  }

  void operator()(const PointOp& op) {
    fill(CssColour(op.colour), mapping_.x.pixel(op.x), mapping_.y.pixel(op.y), 1, 1);
  }

  void operator()(const TextOp& op) {
    const double x = mapping_.x.position(op.x);
    const double y = mapping_.y.position(op.y);
    constexpr double kFar = 1 << 20;  // pixels: farther than any text can reach back from
    if (!(std::abs(x) < kFar && std::abs(y) < kFar))
      return;
    // Not clamped: text starting off the area may still reach into it. Its baseline lies the
    // font's ascent, in whole device pixels, below the top of the corner pixel.
    if (!fontSet_) {
      context_.set("font", CssFont(target_.font, target_.ratio));
      context_.set("textBaseline", std::string("alphabetic"));
      context_.set("fillStyle", target_.foreColour);
      lastColour_ = target_.foreColour;
      ascent_ = static_cast<int>(
          std::lround(context_.call<val>("measureText", std::string("0"))["fontBoundingBoxAscent"]
                          .as<double>()));
      fontSet_ = true;
    }
    setColour(target_.foreColour);
    context_.call<void>("fillText", op.text, std::floor(x), std::floor(y) + ascent_);
  }

 private:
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
  CanvasMapping mapping_;
  std::string lastColour_;
  bool fontSet_ = false;
  int ascent_ = 0;
};

}  // namespace

void Replay(const ReplayTarget& target, const Canvas& canvas) {
  Painter painter(target);
  for (const CanvasOp& op : canvas.operations())
    std::visit(painter, op);
}

}  // namespace frame::web
