#include "form/window_fitting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "form/form_window.h"

namespace frame::qt {

WorkArea WorkAreaOf(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  return {static_cast<double>(area.left()), static_cast<double>(area.top()),
          static_cast<double>(area.width()), static_cast<double>(area.height())};
}

namespace {

// More than any window manager's decoration adds, across and down: a window that fits with it fits,
// and the window manager need not be asked yet (its answer takes it a few milliseconds, best
// waited for later, while Load places the window).
constexpr PixelSize kWidestDecoration{64, 96};

}  // namespace

bool FitIntoWorkArea(FormWindow& window) {
  const double scale = window.scale();
  // The client area unrounded, so that at the fitting scale its rounded size still fits.
  const PixelSize client =
      ClientPixels(window.clientWidthTwips(), window.clientHeightTwips(), scale);
  const WorkArea area = WorkAreaOf(window);
  // A screen of no size yet (a compositor that has not told its outputs) says nothing.
  if (area.width <= 0 || area.height <= 0)
    return false;
  if (FittingScale(client, kWidestDecoration, area) >= 1)
    return false;
  // Wine reports a decoration of -1 at the sides of a window whose decoration the X window manager
  // draws: no decoration is thinner than none.
  const QMargins decoration = window.expectedDecoration();
  const auto across = [](int a, int b) {
    return static_cast<double>(std::max(a, 0) + std::max(b, 0));
  };
  const double fit = FittingScale(client,
                                  {across(decoration.left(), decoration.right()),
                                   across(decoration.top(), decoration.bottom())},
                                  area);
  if (fit >= 1)
    return false;
  window.setScale(scale * fit);
  return true;
}

QPoint FittedPlace(FormWindow& window) {
  const QMargins decoration = window.expectedDecoration();
  const PixelSize outer{
      static_cast<double>(window.width() + decoration.left() + decoration.right()),
      static_cast<double>(window.height() + decoration.top() + decoration.bottom())};
  const WorkArea area = WorkAreaOf(window);
  const PixelPlace place = PlaceInWorkArea(outer, area);
  // Rounded down, so that the window never reaches past the area's far edges; the rule never
  // puts it above or to the left of the area.
  return {static_cast<int>(std::floor(place.left)), static_cast<int>(std::floor(place.top))};
}

}  // namespace frame::qt
