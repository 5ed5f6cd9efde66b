/*
 * Computes the throw's speeds and energies in double, rounding each result to single before a
 * later step uses it. A rounding that fails throws from get(), and the catch turns that into a
 * returned failure.
 */
#include "sidetoss/experiment_model.h"

#include "frame/core/single_rounding.h"
#include "frame/core/square_root.h"

namespace sidetoss {

namespace {

using frame::FailureKind;
using frame::NumericFailure;

}  // namespace

frame::Checked<ExperimentResult> ComputeExperiment(double h, double s, double t) {
  try {
    const float tSingle = frame::RoundToSingle(t).get();
    // Tests the rounded time, so t = 1e-50 also counts as zero.
    if (tSingle == 0) {
      if (s == 0)
        return NumericFailure(FailureKind::Overflow,
                              "время полета и дальность равны 0, скорость не определена");
      return NumericFailure(FailureKind::DivisionByZero, "время полета равно 0");
    }
    const double tWide = tSingle;
    const double gWide = g;
    const float V0 = frame::RoundToSingle(s / tWide).get();
    const float Vy = frame::RoundToSingle(tWide * gWide).get();
    const double V0Wide = V0;
    const double VyWide = Vy;
    const float V =
        frame::RoundToSingle(frame::SquareRoot(V0Wide * V0Wide + VyWide * VyWide)).get();
    // h enters only here. For h = 1.2, s = 2, t = 0.5, V0 = 4 and Vy = 4.9 give E0 = 11.76 + 8 =
    // 19.76, against E = 20.005.
    const float E0 = frame::RoundToSingle(gWide * h + (V0Wide * V0Wide) / 2).get();
    const double VWide = V;
    const float E = frame::RoundToSingle((VWide * VWide) / 2).get();
    return ExperimentResult{V0, Vy, V, E0, E};
  } catch (const NumericFailure& failure) {
    return failure;
  }
}

}  // namespace sidetoss
