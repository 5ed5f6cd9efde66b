#pragma once

#include "frame/core/checked.h"

namespace frame {

// Rounds a finished double to the nearest single, ties to even. That is an overflow exactly when
// the nearest single is infinite, that is when |value| >= 2^128 - 2^103 (the largest single is
// 2^128 - 2^104, about 3.4028235e38); an infinite or NaN value is an overflow too. A value too
// small for a single becomes a subnormal or a signed zero: underflow is no failure.
Checked<float> RoundToSingle(double value);

// A double result that must stay finite: an infinity or NaN (overflow in double arithmetic) is
// an overflow.
Checked<double> CheckDouble(double value);

}  // namespace frame
