/*
 * Places a form's window on the screen by its free space, and unloads the form on a click.
 */
#include "frame/core/lesson_frame.h"

namespace frame {

ScreenPlace ComputeScreenPlace(float screenWidth, float windowWidth, float screenHeight,
                               float windowHeight) {
  constexpr float kThirds = 3;  // single constants, widened exactly to double
  constexpr float kHalves = 2;
  // The free height is divided in double and narrowed once, at the end: 11520 less 5520 leaves
  // 6000, so top is 2000. A window taller than the screen gets a negative top, which is not
  // clamped.
  const double top = (static_cast<double>(screenHeight) - windowHeight) / kThirds;
  const double left = (static_cast<double>(screenWidth) - windowWidth) / kHalves;
  return {static_cast<float>(left), static_cast<float>(top)};
}

void PlaceOnScreen(Form& form) {
  const float screenWidth = form.screenWidth();
  const float windowWidth = form.width();
  const float screenHeight = form.screenHeight();
  const float windowHeight = form.height();
  const ScreenPlace place =
      ComputeScreenPlace(screenWidth, windowWidth, screenHeight, windowHeight);
  form.move(place.left, place.top);
}

void Cmd2_Click(Form& form) {
  form.unload();
}

}  // namespace frame
