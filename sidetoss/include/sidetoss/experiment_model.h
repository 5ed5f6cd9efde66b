#pragma once

#include "frame/core/checked.h"

namespace sidetoss {

// A body thrown horizontally from height h (m) lands at horizontal distance s (m) after flight
// time t (s), in a field of free-fall acceleration g (m/s²). With every result in single precision:
//
//   V0 = s / t               initial (horizontal) speed, m/s
//   Vy = g · t               vertical speed at landing, m/s
//   V  = √(V0² + Vy²)        speed at landing, m/s
//   E0 = g · h + V0² / 2     initial mechanical energy per unit mass, J/kg
//   E  = V² / 2              final mechanical energy per unit mass, J/kg (height zero)
//
// so that the lesson can compare E0 with E.
struct ExperimentResult {
  float V0;
  float Vy;
  float V;
  float E0;
  float E;
  friend bool operator==(const ExperimentResult&, const ExperimentResult&) = default;
};

// The single nearest to 9.8, exactly 9.80000019073486328125 (bits 0x411CCCCD); both uses take this
// value, widened exactly where it meets a double.
inline constexpr float g = 9.8f;

// Steps, each in double with rounding to nearest, ties to even:
// 1. t is rounded to single; every later step uses the rounded value.
// 2. V0 = single(s / t).
// 3. Vy = single(t · g).
// 4. V = single(√(V0² + Vy²)), the squares and sum in double from the singles.
// 5. E0 = single(g · h + V0² / 2), from the single V0.
// 6. E = single(V² / 2), from the single V.
// The computation stops at the first step that fails and gives no result at all:
// - division by zero: t is 0 after step 1 (also any t that rounds to 0 in single, |t| <= 2^-150)
//   while s is not 0;
// - overflow: t is 0 after step 1 and s is 0 too (0 / 0); t itself beyond the single range
//   (it would become an infinity in step 1); or V0, Vy, V, E0 or E beyond the single range.
// Underflow is no failure.
frame::Checked<ExperimentResult> ComputeExperiment(double h, double s, double t);

}  // namespace sidetoss
