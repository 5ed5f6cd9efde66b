/*
 * Takes std::sqrt as it is: a negative value gives a NaN, and nothing is thrown.
 */
#include "frame/core/square_root.h"

#include <cmath>

namespace frame {

double SquareRoot(double value) {
  return std::sqrt(value);
}

}  // namespace frame
