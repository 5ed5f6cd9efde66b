#pragma once

#include <functional>
#include <string>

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

 private:
  val element(const ControlId& control) const;
  val textBox(const ControlId& control) const;

  BuiltForm& built_;
  std::function<void()> unload_;
  double scale_ = 1;
};

}  // namespace frame::web
