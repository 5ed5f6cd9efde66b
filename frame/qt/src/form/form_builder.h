#pragma once

#include <map>
#include <memory>
#include <string>

#include "controls/picture_box.h"
#include "form/form_window.h"
#include "frame/core/form_description.h"

namespace frame::qt {

// The widgets of a form, by the object names of their controls ("Label1(3)").
struct BuiltForm {
  std::unique_ptr<FormWindow> window;
  std::map<std::string, QWidget*> widgets;
  std::map<std::string, DrawingArea*> drawingAreas;  // of the picture boxes
  // Shown smaller than asked because the window did not fit the work area of its screen.
  bool fitted = false;
};

// Builds every control of the description into the window, inside its container. Within each
// container the windowed controls lie above the painted ones, and among siblings of the same sort
// the one listed first lies on top. The tab order is the description's; nothing else takes the
// focus. The window's decoration is drawn by whom decoration says. The description must have no
// DescriptionProblems.
//
// The window is made at scale (look/twips.h; 1 as laid out), or smaller where with its decoration
// it would not fit the work area of its screen (FitIntoWorkArea); every control takes the window's
// scale.
BuiltForm BuildForm(const FormDescription& description, WindowDecoration decoration,
                    double scale = 1);

}  // namespace frame::qt
