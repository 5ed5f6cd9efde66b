#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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

// The form built in the order of FormSession::build (FormPlatform, steps 1 to 3).
//
// 1. The window, at scale (look/twips.h; 1 as laid out), or smaller where with its decoration
//    it would not fit the work area of its screen (FitIntoWorkArea); every control takes the
//    window's scale. Its decoration is drawn by whom
//    decoration says.
void MakeWindow(BuiltForm& built, const WindowDescription& window, WindowDecoration decoration,
                double scale = 1);
// 2. One control, in its container, which is already made. Qt stacks a parent's children in the
//    order they are made: made from the bottom of each container's stack to its top, the
//    windowed controls lie above the painted ones and the one listed first on top.
void MakeControl(BuiltForm& built, const Control& control);
// 3. The tab order; nothing else takes the focus. Then the form, complete, gets its fixed look.
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order);

}  // namespace frame::qt
