#pragma once

#include <string>
#include <utility>
#include <vector>

#include "form_builder.h"
#include "frame/core/form_platform.h"
#include "platform/events.h"
#include "platform/print_fit.h"

namespace frame::web {

// The page's platform of a FormSession: the form built into elements, and what the handlers do
// with it (the session checks every control first). The page's viewport is the screen; the
// form has no decoration of its own, so its outer size is its client area as shown (scaled down
// where the viewport is smaller). Sizes and places are twips, 15 to a CSS pixel.
class DomForm : public FormPlatform {
 public:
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
  // From the browser's language: "," for Russian (and wherever its numbers are written so);
  // "." for a language the browser has no numbers for, or one that is no language at all ("C").
  std::string decimalSeparator() const override;

  // Puts the accessible descriptions set into the page, and has each picture box whose drawing
  // changed drawn, at the device pixels of the form's scale, before the browser's next frame.
  void repaint() override;
  // The failure dialog (failure_dialog.h).
  void presentFailure(const NumericFailure& failure) override;
  void presentError(const std::string& message) override;
  // Makes the form visible where Load placed it.
  void show() override;
  void focus(const ControlId& control) override;
  // Takes the form out of the page.
  void close() override;
  // The lesson's end (lesson_ended.h): the page closed, or the line saying the lesson has ended.
  void end() override;

  // The scale the form is shown at (1 unless scaled down to fit).
  void setScale(double scale) { scale_ = scale; }
  double scale() const { return scale_; }
  BuiltForm& built() { return built_; }

  // Puts the accessible descriptions set since the last call into the page.
  void describeControls();

  // Scrolls every text box written since the last call to the beginning of its text. Needs the
  // page laid out: called where the browser lays it out anyway, before its next frame.
  void showBeginnings();

 private:
  Handle element(const ControlId& control) const;
  Handle textBox(const ControlId& control) const;
  void draw();
  // Before the frame after a repaint: the drawings drawn and aligned, the texts at their
  // beginnings.
  void settle();

  BuiltForm built_;
  double scale_ = 1;
  mutable std::vector<std::string> textBoxes_;  // the controls textBox found to be text boxes
  // (id, description): as set since describeControls, and as the page has them
  std::vector<std::pair<std::string, std::string>> descriptions_;
  std::vector<std::pair<std::string, std::string>> described_;
  std::vector<std::string> written_;  // the text boxes setText wrote, by id
  mutable std::string separatorTag_;  // the language decimalSeparator last read, "" before
  mutable std::string separator_;
  bool settling_ = false;               // a frame asked for by repaint, not come yet
  mutable bool languageHeard_ = false;  // listening for the browser's language to change
  bool closed_ = false;
  Later draw_{[this](const Handle&) {
    if (!closed_)
      draw();
  }};
  Later settle_{[this](const Handle&) { settle(); }};
  Later warm_{[this](const Handle&) { warmed_.inTask(); }};
  // After the first frame: the number format made, and the rules that fit the printed form to its
  // sheet added (nobody prints a page before its first frame).
  Later warmed_{[this](const Handle&) {
    decimalSeparator();
    FitPrintedPage(built_.markup.formWidth(), built_.markup.formHeight());
  }};
};

}  // namespace frame::web
