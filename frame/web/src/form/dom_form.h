#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form_builder.h"
#include "frame/core/form.h"

namespace frame::web {

// What the handlers see of a form built into the page. The page's viewport is the screen; the
// form has no decoration of its own, so its outer size is its client area as shown (scaled down
// where the viewport is smaller). Sizes and places are twips, 15 to a CSS pixel.
class DomForm : public Form {
 public:
  DomForm(BuiltForm& built, std::function<void()> unload);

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
  void unload() override;

  // From the browser's language: "," for Russian (and wherever its numbers are written so);
  // "." for a language the browser has no numbers for, or one that is no language at all ("C").
  std::string decimalSeparator() const override;

  // The scale the form is shown at (1 unless scaled down to fit).
  void setScale(double scale) { scale_ = scale; }

  // Puts the accessible descriptions set since the last call into the page.
  void describeControls();

  // Scrolls every text box written since the last call to the beginning of its text. Needs the
  // page laid out: called where the browser lays it out anyway, before its next frame.
  void showBeginnings();

 private:
  val element(const ControlId& control) const;
  val textBox(const ControlId& control) const;

  BuiltForm& built_;
  std::function<void()> unload_;
  double scale_ = 1;
  mutable std::vector<std::string> textBoxes_;  // the controls textBox found to be text boxes
  std::vector<std::string> hidden_;             // the controls setVisible hid, by id
  // (id, description): as set since describeControls, and as the page has them
  std::vector<std::pair<std::string, std::string>> descriptions_;
  std::vector<std::pair<std::string, std::string>> described_;
  std::vector<std::string> written_;  // the text boxes setText wrote, by id
  mutable std::string separatorTag_;  // the language decimalSeparator last read, "" before
  mutable std::string separator_;
};

}  // namespace frame::web
