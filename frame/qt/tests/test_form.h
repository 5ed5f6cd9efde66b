#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/core/form_description.h"

namespace frame::qt::testing {

// What the test form's handlers did, in order: "Load", "Cmd1".
struct HandlerLog {
  std::vector<std::string> events;
};

// A small window with every kind of control, laid out in whole pixels (all places are multiples
// of 15 twips) so that the tests can name exact pixels:
//
//   form 400 x 300, peach; title "Проба"
//   Frame1(0) 10,10 200x120: maroon TNR 20.25 bold italic underlined "Данные:"
//     Text1 20,40 100x41 navy TNR 18 bold right "20", accessible name "Скорость V0, м/с"
//     Label1(0) 20,90 150x30 "V  , м/с"   Label1(1) 34,98 20x20 TNR 14.25 "0"
//   Pic1 220,10 170x120, sunken border, white, TNR 18 bold, accessible name "Рисунок"
//     Label3 100,10 30x30 maroon "g"      Line1 from 100,10 to 116,10 in the highlight colour
//     Image1 98,5 5x40 teal, white at its top row, under Line1
//   Pic2 220,129 170x100, no border, pale blue: overlaps Pic1's bottom row and lies above it
//   Cmd1 10,200 169x41 graphical light orange "Пуск", accessible name "Пуск: проба", its shadow
//     Shape1 18,208 169x41 orange
//   Cmd2 200,250 169x41 "Выход" (not graphical), no accessible name of its own
//   Shape2 250,240 60x50 outline only, black    Label2 10,140 200x50 wraps, centred, TNR 12
//
// Tab order: Pic1, Pic2, Text1, Cmd2, Cmd1. Load logs "Load"; Cmd1 logs "Cmd1", writes "нажато"
// into Text1 and then fails with an overflow; Cmd2 unloads the form.
FormDescription TestForm(const std::shared_ptr<HandlerLog>& log);

}  // namespace frame::qt::testing
