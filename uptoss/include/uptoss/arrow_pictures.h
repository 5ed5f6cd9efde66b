#pragma once

#include "frame/core/picture.h"

namespace uptoss {

// The two arrows on the height canvas, drawn at start-up. Both are 19 pixels wide on white, with a
// shaft 3 pixels wide in the middle columns (9 to 11, counted from 1) and a head that widens over
// ten rows to 9 pixels at its base. The head's slanted edges are anti-aliased: an edge pixel is the
// arrow's colour blended towards white by the share of the pixel the arrow covers.

// The initial velocity: 19 x 79 pixels, pointing up, dark teal (red 33, green 89, blue 104).
// Rows 1 to 9 are white, the tip is in row 10, the base of the head in row 19, and the shaft runs
// from row 20 to the bottom row.
frame::Picture UpArrowPicture();

// The free-fall acceleration: 19 x 95 pixels, pointing down, orange (red 228, green 108, blue 10).
// The shaft runs from the top row to the head, which spans rows 77 to 86 with its tip in row 86;
// rows 87 to 95 are white.
frame::Picture DownArrowPicture();

}  // namespace uptoss
