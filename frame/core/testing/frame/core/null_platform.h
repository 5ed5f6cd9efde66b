#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/core/form_platform.h"

namespace frame {

// The smallest platform there is: no display, every control a few plain values. It is the
// skeleton a new platform starts from (copy it, then put widgets or elements where the values
// are: docs/architecture.md, "The platform contract"), and what FakeForm runs its forms on.
// The session checks every control it is handed, so the maps here never miss.
class NullPlatform : public FormPlatform {
 public:
  // Building: one entry per control, the text boxes with their start texts.
  void makeWindow(const WindowDescription& window) override {
    width_ = static_cast<float>(window.clientWidth);  // no frame around it
    height_ = static_cast<float>(window.clientHeight);
  }
  void makeControl(const Control& control) override {
    const std::string key = IdOf(control).toString();
    visible_[key] = true;
    descriptions_[key];
    if (const auto* box = std::get_if<TextBoxControl>(&control))
      texts_[key] = box->text;
    if (std::holds_alternative<PictureBoxControl>(control))
      canvases_[key];
  }
  void setTabOrder(const std::vector<ControlId>& order) override { tabOrder_ = order; }

  // The form's operations on the values.
  std::string text(const ControlId& id) const override { return texts_.at(id.toString()); }
  void setText(const ControlId& id, std::string_view text) override {
    texts_.at(id.toString()) = std::string(text);
  }
  void setVisible(const ControlId& id, bool visible) override {
    visible_.at(id.toString()) = visible;
  }
  Canvas& canvas(const ControlId& id) override { return canvases_.at(id.toString()); }
  void setAccessibleDescription(const ControlId& id, std::string_view description) override {
    descriptions_.at(id.toString()) = std::string(description);
  }
  float screenWidth() const override { return screenWidth_; }
  float screenHeight() const override { return screenHeight_; }
  float width() const override { return width_; }
  float height() const override { return height_; }
  void move(float left, float top) override {
    left_ = left;
    top_ = top;
  }
  std::string decimalSeparator() const override { return decimalSeparator_; }

  // Running: nothing to paint, nobody to tell, no window to show or close.
  void repaint() override {}
  void presentFailure(const NumericFailure&) override {}
  void presentError(const std::string&) override {}
  void show() override { shown_ = true; }
  void focus(const ControlId& control) override { focused_ = control.toString(); }
  void close() override { shown_ = false; }
  void end() override { ended_ = true; }

 protected:
  std::map<std::string, std::string> texts_;
  std::map<std::string, bool> visible_;
  std::map<std::string, std::string> descriptions_;
  std::map<std::string, Canvas> canvases_;
  std::vector<ControlId> tabOrder_;
  float screenWidth_ = 15360;  // 1024 x 768 pixels
  float screenHeight_ = 11520;
  float width_ = 0;
  float height_ = 0;
  float left_ = 0;
  float top_ = 0;
  std::string decimalSeparator_ = ".";
  bool shown_ = false;
  std::string focused_;
  bool ended_ = false;
};

}  // namespace frame
