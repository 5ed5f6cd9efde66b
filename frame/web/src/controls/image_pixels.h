#pragma once

#include "frame/core/picture.h"
#include "platform/dom.h"

namespace frame::web {

// Puts a picture's pixels on an image's canvas (frame::markup::MakeImage made it of the picture's
// size); a picture of no pixels leaves it empty.
void DrawPicture(const Handle& canvas, const Picture& picture);

}  // namespace frame::web
