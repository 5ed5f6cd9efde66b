#pragma once

#include "frame/core/checked.h"

namespace uptoss {

// A body thrown straight up from the ground with initial speed V0 (m/s), up positive, in a field
// of free-fall acceleration g = 10 m/s². For a time t (s) after the throw:
//
//   H  = V0·t − g·t·t/2      height above the launch point, m (negative below it)      single
//   V  = V0 − g·t            velocity, m/s, positive upwards                            double
//   Ek = V²/2                kinetic energy per unit mass, J/kg (m²/s²)                 single
//   Ep = V0²/2 − V²/2        potential energy per unit mass, J/kg: the kinetic energy
//                            lost, not computed from H                                  single
//   E  = V0²/2               total mechanical energy per unit mass, J/kg, the same
//                            for every t                                                single
//
// In exact arithmetic Ep = g·H and Ek + Ep = E; the computed values agree to within the rounding
// to single. Nothing is clamped: past the landing or for negative t, H and Ep are negative and Ek
// exceeds E.
//
// Every value carries its own success: one that left its range (beyond the single range for H,
// Ek, Ep and E, beyond the double range for V) is an overflow, and the others are still given.
struct ThrowState {
  frame::Checked<float> H;
  frame::Checked<double> V;
  frame::Checked<float> Ek;
  frame::Checked<float> Ep;
  frame::Checked<float> E;
};

// Free-fall acceleration, m/s²; exactly 10 wherever it enters double arithmetic.
inline constexpr float g = 10;

// Pure: each step is one double operation, rounded to nearest, ties to even, in this order:
// p1 = V0·t; p2 = g·t; p3 = p2·t; p4 = p3/2; H = single(p1 − p4); V = V0 − g·t;
// Ek = single((V·V)/2); Ep = single((V0·V0)/2 − (V·V)/2); E = single((V0·V0)/2).
ThrowState ComputeThrow(double V0, double t);

}  // namespace uptoss
