#pragma once

#include "frame/core/form.h"

namespace frame {

struct ScreenPlace {
  float left;  // twips from the top-left corner of the screen
  float top;
};

// Horizontally centred, one third of the free height down from the top:
//   top  = (screen height - window height) / 3
//   left = (screen width  - window width)  / 2
// each difference and quotient in double, the divisor a single constant, the quotient rounded to
// single. No clamping: a window larger than the screen gets negative places.
// Screen 15360 x 11520 twips, window 14910 x 10230 -> left 225, top 430.
ScreenPlace ComputeScreenPlace(float screenWidth, float windowWidth, float screenHeight,
                               float windowHeight);

// The first step of both programs' Form_Load: reads the screen width, the window width, the screen
// height and the window height, in this order, and moves the window to the computed place.
void PlaceOnScreen(Form& form);

// Exit: unloads the form, which ends the program. No confirmation, nothing saved.
void Cmd2_Click(Form& form);

}  // namespace frame
