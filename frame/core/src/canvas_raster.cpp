#include "frame/core/canvas_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "frame/core/canvas_mapping.h"

namespace frame {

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

// The rectangle of pixels with corners a and b, both included.
FillPixels Between(int ax, int ay, int bx, int by, Colour colour) {
  const auto [left, width] = Span(ax, bx);
  const auto [top, height] = Span(ay, by);
  return {left, top, width, height, colour};
}

class Rasteriser {
 public:
  explicit Rasteriser(const DeviceArea& area)
      : area_(area), mapping_(CanvasMapping::Twips(area.width, area.height)) {
    // Before any Scale the user units are twips: kTwipsPerPixel to a logical pixel.
    mapping_.x.pixels = area.pixelsPerLogicalX;
    mapping_.y.pixels = area.pixelsPerLogicalY;
    primitives_.emplace_back(ClearArea{});
  }

  std::vector<DevicePrimitive> take() { return std::move(primitives_); }

  void operator()(const ScaleOp& op) {
    mapping_ = CanvasMapping::FromScale(op, area_.width, area_.height);
  }

  void operator()(const LineOp& op) {
    double ax = mapping_.x.position(op.x1);
    double ay = mapping_.y.position(op.y1);
    double bx = mapping_.x.position(op.x2);
    double by = mapping_.y.position(op.y2);
    // Off-area parts are cut first so that far-away ends keep the slope and fit in an int.
    if (!ClipSegment(ax, ay, bx, by, -1, -1, area_.width, area_.height))
      return;
    const int x1 = mapping_.x.pixelAt(ax);
    const int y1 = mapping_.y.pixelAt(ay);
    const int x2 = mapping_.x.pixelAt(bx);
    const int y2 = mapping_.y.pixelAt(by);
    if (x1 == x2 || y1 == y2) {
      primitives_.emplace_back(Between(x1, y1, x2, y2, op.colour));
    } else {
      primitives_.emplace_back(SlantedLine{x1, y1, x2, y2, op.colour});
    }
  }

  void operator()(const BoxOp& op) {
    primitives_.emplace_back(Between(mapping_.x.pixel(op.x), mapping_.y.pixel(op.y),
                                     mapping_.x.pixel(static_cast<double>(op.x) + op.dx),
                                     mapping_.y.pixel(static_cast<double>(op.y) + op.dy),
                                     op.colour));
  }

  void operator()(const PointOp& op) {
    primitives_.emplace_back(
        FillPixels{mapping_.x.pixel(op.x), mapping_.y.pixel(op.y), 1, 1, op.colour});
  }

  void operator()(const TextOp& op) {
    const double x = mapping_.x.position(op.x);
    const double y = mapping_.y.position(op.y);
    constexpr double kFar = 1 << 20;  // pixels: farther than any text can reach back from
    if (!(std::abs(x) < kFar && std::abs(y) < kFar))
      return;
    // Not clamped: text starting off the area may still reach into it.
    primitives_.emplace_back(
        TextAtPixel{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), op.text});
  }

 private:
  const DeviceArea& area_;
  CanvasMapping mapping_;
  std::vector<DevicePrimitive> primitives_;
};

}  // namespace

std::vector<DevicePrimitive> Rasterise(const Canvas& canvas, const DeviceArea& area) {
  Rasteriser rasteriser(area);
  for (const CanvasOp& op : canvas.operations())
    std::visit(rasteriser, op);
  return rasteriser.take();
}

std::vector<DevicePixel> LinePixels(const SlantedLine& line) {
  const int dx = std::abs(line.x2 - line.x1);
  const int dy = -std::abs(line.y2 - line.y1);
  const int sx = line.x1 < line.x2 ? 1 : -1;
  const int sy = line.y1 < line.y2 ? 1 : -1;
  std::vector<DevicePixel> pixels;
  pixels.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
  int error = dx + dy;
  int x = line.x1;
  int y = line.y1;
  for (;;) {
    pixels.push_back({x, y});
    if (x == line.x2 && y == line.y2)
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
  return pixels;
}

}  // namespace frame
