#pragma once

#include <QPoint>

#include "frame/core/window_fit.h"

class QWidget;

namespace frame::qt {

class FormWindow;

// The work area of the screen a window is on, in logical pixels: the screen without the panels
// that desktops keep clear (QScreen::availableGeometry; on X11 the window manager's
// _NET_WORKAREA).
WorkArea WorkAreaOf(const QWidget& window);

// Shows the window smaller where, with its decoration, it does not fit the work area of its screen:
// its scale becomes the largest that fits (FittingScale) times the scale it had. True where it
// was made smaller; before its controls are made, which take its scale.
bool FitIntoWorkArea(FormWindow& window);

// Where the outer top-left corner of a window made smaller goes: the placement rule inside the
// work area (PlaceInWorkArea), in whole logical pixels.
QPoint FittedPlace(FormWindow& window);

}  // namespace frame::qt
