#pragma once

#include "frame/core/control_id.h"

// The controls of Form1 that the program's code addresses, named by their role; each keeps the
// name and index the form gives it. The captions, units, formula parts and shadows are only
// described.
namespace sidetoss {

// The frames that hold the measurements, the results and the buttons.
inline const frame::ControlId kDataFrame{"Frame1", 0};
inline const frame::ControlId kResultsFrame{"Frame1", 1};
inline const frame::ControlId kButtonFrame{"Frame2"};

// "Данные:": the measured height h (m), horizontal distance s (m) and flight time t (s).
inline const frame::ControlId kHeightInput{"Text1"};
inline const frame::ControlId kDistanceInput{"Text2"};
inline const frame::ControlId kTimeInput{"Text3"};

// "Результаты:": the initial and final speeds V0 and V (m/s), the initial and final mechanical
// energies E0 and E (J/kg).
inline const frame::ControlId kInitialSpeedOutput{"Text4"};
inline const frame::ControlId kFinalSpeedOutput{"Text5"};
inline const frame::ControlId kInitialEnergyOutput{"Text6"};
inline const frame::ControlId kFinalEnergyOutput{"Text7"};

// "Считать" and "Выход".
inline const frame::ControlId kCalculateButton{"Cmd1"};
inline const frame::ControlId kExitButton{"Cmd2"};

}  // namespace sidetoss
