/*
 * Evaluates a vertical throw at time t in double, with energies per unit mass, rounding only when
 * the result is filled.
 */
#include "uptoss/throw_model.h"

#include "frame/core/single_rounding.h"

namespace uptoss {

ThrowState ComputeThrow(double V0, double t) {
  const double gd = g;  // widened without change
  const double p1 = V0 * t;
  const double p2 = gd * t;
  const double p3 = p2 * t;
  const double p4 = p3 / 2;
  const double V = V0 - gd * t;
  const double kinetic = (V * V) / 2;
  // Depends only on launch speed, so Ep is the remainder: V0 = 10 and V = 6 give 50 - 18 = 32.
  const double total = (V0 * V0) / 2;
  return ThrowState{
      .H = frame::RoundToSingle(p1 - p4),
      .V = frame::CheckDouble(V),
      .Ek = frame::RoundToSingle(kinetic),
      .Ep = frame::RoundToSingle(total - kinetic),
      .E = frame::RoundToSingle(total),
  };
}

}  // namespace uptoss
