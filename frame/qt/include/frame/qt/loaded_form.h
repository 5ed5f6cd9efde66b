#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frame/core/form.h"
#include "frame/core/form_description.h"
#include "frame/qt/failure_message_box.h"
#include "frame/qt/window_decoration.h"

class QImage;
class QWidget;

namespace frame::qt {

// The form built from its description and run by a frame::FormSession on the Qt platform
// (WidgetForm): construction builds every widget and raises the Load event; the window is shown by
// show(). Needs a QApplication. A failure in Load or in a Click handler is handed to the
// presenter, unless the handler unloaded the form; the steps before it keep their effects and the
// window goes on working. Once the form is unloaded no click runs.
// Throws std::invalid_argument, naming every fault, for a description with DescriptionProblems.
// The window's decoration is drawn by whom decoration says: the platform's choice
// (PrepareWindowPlatform).
//
// scale is how large the window is shown against its layout: 1 as laid out, 15 twips to a logical
// pixel; 0.75 three quarters as large, every control where the layout puts it at that scale and its
// fonts as much smaller. Where the window with its decoration would not fit the work area of its
// screen, it is shown smaller still, by the largest factor that fits, and placed by the placement
// rule inside that area.
class LoadedForm {
 public:
  explicit LoadedForm(FormDescription description,
                      FailurePresenter presenter = ShowFailureMessageBox,
                      ErrorPresenter errorPresenter = ShowErrorMessageBox,
                      WindowDecoration decoration = WindowDecoration::BySystem, double scale = 1);
  ~LoadedForm();
  LoadedForm(const LoadedForm&) = delete;
  LoadedForm& operator=(const LoadedForm&) = delete;

  // Shows the window where Load placed it, with the focus on the first control of the tab order.
  // Does nothing once the form is unloaded.
  void show();

  // The top-level window; its client area is the form.
  QWidget* window() const;
  // The widget of a control, or nullptr; its Qt object name is id.toString(), e.g. "Label1(3)".
  // A text box is a QLineEdit, a command button a QPushButton; a picture box's widget includes
  // its border.
  QWidget* widget(const ControlId& id) const;
  // The inside of a picture box's border, where its canvas is drawn and its controls are placed;
  // nullptr for anything else. Its size in device pixels is what frame::qt::CanvasMapping maps
  // onto.
  QWidget* drawingArea(const ControlId& pictureBox) const;
  // What the handlers see.
  Form& form();

  // True once the form has been unloaded (Exit, or the title bar's close button).
  bool unloaded() const;
  // Called once when the program is to end: the form unloaded, and no handler running any more
  // (after the handler of Exit, at once for the close button).
  void onUnload(std::function<void()> callback);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// What a widget shows, at one device pixel per logical pixel, its children included: for tests
// and for looking at a window without a screen.
QImage GrabPixels(QWidget* widget);

}  // namespace frame::qt
