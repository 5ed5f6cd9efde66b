#pragma once

#include "frame/core/form.h"

namespace uptoss {

// The last inputs and results of Start, kept by Form1 between presses. Every press sets each of
// them before reading it.
struct Form1Values {
  double V0 = 0;  // initial speed, m/s, as read from Text1
  double t = 0;   // time since the throw, s, as read from Text4
  float H = 0;    // height, m
  double V = 0;   // velocity, m/s
};

// Start ("Пуск"): reveals the decorations, wipes both canvases, reads V0 from Text1 and t from
// Text4, shows H in Text3 and V in Text2, draws the height scale with the body at height H on Pic1
// and the bars of Ek, Ep and E on Pic2.
//
// Pic1 is scaled to x from -1 to 15 and y from -5 (top) to 30 (bottom): the ground is y = 25, and
// a height h lies at y = 25 - h. Pic2 is scaled to x from 0 to 18 and y from 0 to 220: one unit of
// y is 1 J/kg, and the bars rise from the bottom edge.
//
// For a screen reader, each canvas's accessible description tells what it shows: on Pic1
// "Тело на высоте 18,75 м", on Pic2 "Кинетическая энергия 12,5 Дж/кг, потенциальная 187,5 Дж/кг,
// полная 200 Дж/кг", the numbers as the result boxes show them. Wiping a canvas empties its
// description, and each part is added once it is drawn.
//
// A value out of range throws NumericFailure at the step that first uses it, and the steps before
// it keep their effect: H before Text3 is set; Ek, Ep and E only after both texts and the whole
// height scene are drawn.
void Cmd1_Click(frame::Form& form, Form1Values& values);

}  // namespace uptoss
