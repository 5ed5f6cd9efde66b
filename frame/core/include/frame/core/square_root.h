#pragma once

namespace frame {

// The square root, correctly rounded (IEEE 754 sqrt). The lessons only take it of a sum of
// squares, never of a negative number; a negative argument gives NaN.
double SquareRoot(double value);

}  // namespace frame
