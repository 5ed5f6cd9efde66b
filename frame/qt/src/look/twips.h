#pragma once

#include <QPoint>
#include <QRect>

#include "frame/core/control_layout.h"

namespace frame::qt {

// The window's geometry is the core's (frame/core/control_layout.h: PixelsFromTwips,
// StrokePixels, FontPixels and the layout of each control at the window's scale); these only give
// its pixels Qt's types. kTwipsPerPixel twips are one logical pixel where the window is shown as
// laid out (scale 1); a window shown smaller, to fit a small screen or because a scale below 1 was
// asked for, has scale times as many logical pixels.
inline QRect ToQRect(const PixelBox& box) {
  return {box.left, box.top, box.width, box.height};
}
inline QPoint ToQPoint(const DevicePixel& pixel) {
  return {pixel.x, pixel.y};
}
inline QRect PixelRect(const Place& place, double scale = 1) {
  return ToQRect(PlacePixels(place, scale));
}

}  // namespace frame::qt
