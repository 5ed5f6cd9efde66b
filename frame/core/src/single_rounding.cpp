#include "frame/core/single_rounding.h"

#include <cmath>

namespace frame {

Checked<float> RoundToSingle(double value) {
  // The conversion rounds to nearest, ties to even, and gives an infinity exactly when the
  // nearest single is out of range.
  const float single = static_cast<float>(value);
  if (!std::isfinite(single))
    return NumericFailure(FailureKind::Overflow);
  return single;
}

Checked<double> CheckDouble(double value) {
  if (!std::isfinite(value))
    return NumericFailure(FailureKind::Overflow);
  return value;
}

}  // namespace frame
