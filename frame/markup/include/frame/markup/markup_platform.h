#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/form_platform.h"
#include "frame/markup/element.h"

namespace frame::markup {

// The page's form as a tree of elements, built by a FormSession like any platform's controls:
// the elements, classes, inline styles, ids, tab order, stacking and clipping the page shows.
// Nothing here touches a browser: at build time a lesson's page is given this tree as markup, as
// it stands after Load, and when the page runs its platform builds the same tree again to know
// its elements, which it then finds in the page by their ids.
//
// The form's client area is one element of the size laid out, in its colour, named for assistive
// technology by its accessible name or caption. The windowed controls (frames, picture boxes,
// text boxes, buttons) all stand directly in it, the tab order's first, so that the keyboard and
// a screen reader go through them in the same order; a container's painted controls stay inside
// its element. Which lies above which is kept by z-index, counted as nesting would paint them;
// a windowed control that its containers cut is put in a box of what they show ("clip").
//
// Its screen is the form itself (Load's placement puts the form at 0, 0; the page's own script
// places it in the viewport before the first paint). Texts and visibility are
// kept in the tree; the canvases are kept but not drawn; failures are kept as text.
class MarkupPlatform : public FormPlatform {
 public:
  // Building (FormPlatform, steps 1 to 3).
  void makeWindow(const WindowDescription& window) override;
  void makeControl(const Control& control) override;
  void setTabOrder(const std::vector<ControlId>& order) override;

  std::string text(const ControlId& textBox) const override;
  void setText(const ControlId& textBox, std::string_view text) override;
  void setVisible(const ControlId& control, bool visible) override;
  Canvas& canvas(const ControlId& pictureBox) override;
  void setAccessibleDescription(const ControlId& control, std::string_view description) override;
  float screenWidth() const override;
  float screenHeight() const override;
  float width() const override;
  float height() const override;
  void move(float left, float top) override;
  std::string decimalSeparator() const override { return "."; }
  void repaint() override {}
  void presentFailure(const NumericFailure& failure) override;
  void presentError(const std::string& message) override;
  void show() override { shown_ = true; }
  void focus(const ControlId& control) override { focused_ = control.toString(); }
  void close() override { closed_ = true; }
  void end() override { ended_ = true; }

  const Tree& tree() const { return tree_; }
  // The form's element (-1 before makeWindow).
  int form() const { return form_; }
  // The form's size in CSS pixels.
  int formWidth() const { return width_; }
  int formHeight() const { return height_; }
  // Each control's element by its name ("Label1(3)"), and what a picture box holds: its drawing
  // area and its canvas.
  const std::map<std::string, int>& elements() const { return elements_; }
  struct PictureBoxNodes {
    int area = -1;
    int canvas = -1;
  };
  const std::map<std::string, PictureBoxNodes>& pictureBoxes() const { return pictureBoxes_; }
  // The controls whose element was shown or hidden since the last call (a control's windowed
  // controls follow it), each with whether it is now displayed.
  std::vector<std::pair<std::string, bool>> takeDisplayChanges();
  // The failures and errors told, as text; whether the form was unloaded.
  const std::vector<std::string>& told() const { return told_; }
  bool closed() const { return closed_; }
  // What a session did to the window after building it: shown, the focus given, the end.
  bool windowShown() const { return shown_ && !closed_; }
  const std::string& focused() const { return focused_; }
  bool ended() const { return ended_; }

  // The form's element and everything in it, as HTML on one line.
  std::string html() const;

 private:
  struct Box {  // CSS pixels from the form's top-left corner
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };
  // While it is built: where each container's controls go, where its coordinates start in the
  // form, what of the form its containers leave visible (none: all of it), the containers it is
  // in.
  struct Container {
    int element = -1;
    Box origin;
    std::optional<Box> clip;
    std::vector<std::string> chain;
  };
  int element(const ControlId& control) const;
  bool shown(const std::string& key) const;
  void display(const std::string& key);

  Tree tree_;
  int form_ = -1;
  int width_ = 0;
  int height_ = 0;
  std::map<std::string, int> elements_;
  std::map<std::string, PictureBoxNodes> pictureBoxes_;
  std::map<std::string, Canvas> canvases_;
  // Each windowed control inside another: the containers it is in, outermost first, then the
  // control itself. The controls hidden by the form.
  std::vector<std::vector<std::string>> containers_;
  std::vector<std::string> hidden_;
  std::vector<std::pair<std::string, bool>> displayChanges_;
  std::map<std::string, Container> building_;
  int rank_ = 0;
  std::vector<std::string> windowed_;
  std::map<std::string, int> wrappers_;
  std::vector<std::string> told_;
  bool closed_ = false;
  bool shown_ = false;
  bool ended_ = false;
  std::string focused_;
};

}  // namespace frame::markup
