#pragma once

#include "frame/core/form.h"
#include "sidetoss/experiment_model.h"

namespace sidetoss {

// The last measurements and results of Calculate, kept by Form1 between presses. Each press sets
// them afresh from the boxes, so nothing carries over from one press to the next.
struct Form1Values {
  double h = 0;  // height of the throw, m, as read from Text1
  double s = 0;  // horizontal distance, m, as read from Text2
  float t = 0;   // flight time, s, as read from Text3 and rounded to single
  ExperimentResult results{};
};

// Calculate ("Считать"): reads h from Text1, s from Text2 and t from Text3, each read and converted
// before the next, computes the experiment once, and writes V0 into Text4, V into Text5, E0 into
// Text6 and E into Text7, in that order, with the user's decimal separator.
//
// A failed computation (t is 0 in single precision: division by zero, or overflow when s is 0 too;
// or a result beyond the single range) throws NumericFailure before any result box is written.
// The input boxes are only read.
void Cmd1_Click(frame::Form& form, Form1Values& values);

}  // namespace sidetoss
