#pragma once

#include <QRect>

#include "frame/core/form_description.h"

namespace frame::qt {

// kTwipsPerPixel twips are one logical pixel where the window is shown as laid out (scale 1); a
// window shown smaller, to fit a small screen or because a scale below 1 was asked for, has scale
// times as many logical pixels. Places and sizes are rounded to the nearest pixel.
int PixelsFromTwips(double twips, double scale = 1);
QRect PixelRect(const Place& place, double scale = 1);
// A width of so many pixels in the layout (a pen, an outline) at scale, never thinner than one.
int StrokePixels(int pixels, double scale);

}  // namespace frame::qt
