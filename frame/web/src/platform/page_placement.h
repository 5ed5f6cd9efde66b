#pragma once

#include "dom.h"

namespace frame::web {

// The page is the form's screen: its viewport, in CSS pixels.
struct Viewport {
  double width = 0;
  double height = 0;
};
Viewport CurrentViewport();

// How much the form is scaled down, evenly, to fit a viewport smaller than itself (a phone in
// landscape); 1 where it fits. Never scaled up: a pixel stays a pixel on a large screen. The
// core's fit (frame::PageFittingScale) with the form's and the viewport's CSS pixels.
double FitScale(double formWidth, double formHeight, const Viewport& viewport);
// Scales the form element by the factor from its top-left corner.
void ApplyScale(const Handle& form, double scale);

// Device pixels to a CSS pixel of the form: the screen's ratio (1, 1.5, 2, 3; browser zoom
// included), times a pinch zoom's, times the form's own scale.
double DeviceRatio(double formScale);
// The same without the form's scale: device pixels to a CSS pixel of the page.
double ScreenRatio();

}  // namespace frame::web
