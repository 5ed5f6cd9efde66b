#pragma once

#include <QRect>

#include "frame/core/form_description.h"

namespace frame::qt {

// kTwipsPerPixel twips are one logical pixel; places and sizes are rounded to the nearest pixel.
int PixelsFromTwips(double twips);
QRect PixelRect(const Place& place);

}  // namespace frame::qt
