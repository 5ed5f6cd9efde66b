#pragma once

#include "frame/core/control_id.h"

// The controls of Form1 that the program's code addresses, named by their role; each keeps the
// name and index the form gives it. The captions, shadows and the credit are only described.
namespace uptoss {

// The frames that hold the inputs, the results and the buttons.
inline const frame::ControlId kDataFrame{"Frame1", 0};
inline const frame::ControlId kResultsFrame{"Frame1", 1};
inline const frame::ControlId kButtonFrame{"Frame2"};

// "Данные:": the initial speed V0 (m/s, "20" at start) and the time t (s, empty at start).
inline const frame::ControlId kInitialSpeedInput{"Text1"};
inline const frame::ControlId kTimeInput{"Text4"};

// "Результаты:": the velocity V (m/s) and the height H (m).
inline const frame::ControlId kVelocityOutput{"Text2"};
inline const frame::ControlId kHeightOutput{"Text3"};

// "Пуск" and "Выход".
inline const frame::ControlId kStartButton{"Cmd1"};
inline const frame::ControlId kExitButton{"Cmd2"};

// The canvases: the body over the height scale, and the bars of Ek, Ep and E.
inline const frame::ControlId kHeightScene{"Pic1"};
inline const frame::ControlId kEnergyBars{"Pic2"};

// The decorations that Load hides and Start reveals: the arrows of V0 and g, the captions over the
// bars, the letters V and g, the subscript 0 of V0, and the bars over V and g.
inline const frame::ControlId kSpeedArrow{"Image1"};
inline const frame::ControlId kGravityArrow{"Image3"};
inline const frame::ControlId kBarCaptions{"Label7"};
inline const frame::ControlId kSpeedLetter{"Label8"};
inline const frame::ControlId kGravityLetter{"Label9"};
inline const frame::ControlId kSpeedSubscript{"Label10"};
inline const frame::ControlId kSpeedBar{"Line1"};
inline const frame::ControlId kGravityBar{"Line2"};

}  // namespace uptoss
