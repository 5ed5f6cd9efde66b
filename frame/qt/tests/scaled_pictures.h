#pragma once

#include <string>
#include <vector>

class QImage;
class QWidget;

namespace frame::qt {

// For widget tests of windows shown at other scales than 1.

// What a widget shows at so many device pixels to a logical pixel (1.25, 1.5: as Qt paints it on
// a screen of that ratio), its children included.
QImage GrabPixelsAt(QWidget* widget, double devicePixelRatio);

// Where a picture of a window at scale (its size that many times the layout's) does not show what
// the picture at 1 shows: the picture is cut into cells of cell logical pixels, and a cell whose
// mean colour differs from the same cell at 1 by more than tolerance on any channel is named by
// its corner and the difference ("at 96, 552: 87"). A box, button or caption not drawn, or a
// black area, differs by far more than text drawn at another size.
std::vector<std::string> CellsUnlike(const QImage& atOne, const QImage& scaled, double scale,
                                     int cell = 24, int tolerance = 45);

// Expects the picture at scale to show what the picture at 1 shows (no cell unlike, by
// CellsUnlike's defaults); a failure names which picture (what: "fresh") and every unlike cell.
void ExpectShowsWhatItShowsAtOne(const std::string& what, const QImage& atOne, const QImage& scaled,
                                 double scale);

}  // namespace frame::qt
