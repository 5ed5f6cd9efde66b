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
};

// Builds every control of the description into the window, inside its container. Within each
// container the windowed controls lie above the painted ones, and among siblings of the same sort
// the one listed first lies on top. The tab order is the description's; nothing else takes the
// focus. The window's frame is drawn by whom frame says. The description must have no
// DescriptionProblems.
BuiltForm BuildForm(const FormDescription& description, WindowFrame frame);

}  // namespace frame::qt
