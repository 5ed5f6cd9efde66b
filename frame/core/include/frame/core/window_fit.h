#pragma once

namespace frame {

// Fitting a window onto a screen smaller than it, in pixels. The placement rule (PlaceOnScreen)
// is kept wherever the window fits the screen's work area (the screen without its panels); where
// it does not, the window is shown smaller, evenly on both axes, and placed by the same rule inside
// the work area, so that its title bar and every control can be reached.

struct PixelSize {
  double width = 0;
  double height = 0;
};

struct WorkArea {
  double left = 0;  // of the screen's top-left corner
  double top = 0;
  double width = 0;
  double height = 0;
};

// A client area of so many twips at a scale, in pixels, unrounded: what FittingScale takes, so
// that at the factor it gives the client's rounded size still fits. 14910 x 10230 twips at 1 are
// 994 x 682 pixels; at 0.5, 497 x 341.
PixelSize ClientPixels(double widthTwips, double heightTwips, double scale);

// The largest factor, at most 1, by which a client area of client pixels can be shown so that it
// and the window's decoration around it (decoration: what the title bar and borders add across
// and down, which does not shrink) fit into area. 1 where the window fits as laid out. A client
// 994 x 682 with a decoration of 2 x 21 in a work area of 1024 x 600 is shown at 579 / 682 (its
// height decides); in 800 x 600 at 798 / 994. Never below a thousandth, even where nothing but
// the decoration would fit.
double FittingScale(PixelSize client, PixelSize decoration, WorkArea area);

// The same fit for a form shown in a page, whose viewport is its whole work area and which has no
// decoration: 1 where it fits or where either says nothing (a size of zero: a page not laid out
// yet); the factor cut to the millionths a style sheet is given, never rounded up past the
// viewport. A form of 994 x 682 in a viewport of 844 x 390 is shown at 0.571847 (390 / 682 cut).
double PageFittingScale(PixelSize form, PixelSize viewport);

struct PixelPlace {
  double left = 0;
  double top = 0;
};

// Where the outer top-left corner of a window of outer size goes inside area: the placement rule
// applied to the work area (centred across, a third of the free height down, formed in twips as
// PlaceOnScreen forms it, then brought back to pixels unrounded), then moved right and down where
// it would start above or to the left of the area.
PixelPlace PlaceInWorkArea(PixelSize outer, WorkArea area);

}  // namespace frame
