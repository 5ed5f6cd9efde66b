#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/form.h"
#include "frame/core/form_description.h"
#include "frame/core/numeric_failure.h"

namespace frame {

// A form without a display, for running handlers in tests: texts, visibility and canvases are
// plain values, built from a description's controls; every call is checked against the controls.
// Accessible descriptions are kept too, all empty at start.
// The description's handlers come along, to be raised as the window would raise them.
class FakeForm : public Form {
 public:
  explicit FakeForm(const FormDescription& description)
      : load_(description.load), clicks_(description.clicks) {
    for (const Control& control : description.controls) {
      const std::string key = IdOf(control).toString();
      visible_[key] = true;
      descriptions_[key];
      if (const auto* box = std::get_if<TextBoxControl>(&control))
        texts_[key] = box->text;
      if (std::holds_alternative<PictureBoxControl>(control))
        canvases_[key];
    }
    windowWidth_ = static_cast<float>(description.window.clientWidth);
    windowHeight_ = static_cast<float>(description.window.clientHeight);
  }

  std::string text(const ControlId& id) const override { return texts_.at(id.toString()); }
  void setText(const ControlId& id, std::string_view text) override {
    texts_.at(id.toString()) = std::string(text);
    log_.push_back("Text " + id.toString());
  }
  void setVisible(const ControlId& id, bool visible) override {
    visible_.at(id.toString()) = visible;
    log_.push_back((visible ? "Show " : "Hide ") + id.toString());
  }
  Canvas& canvas(const ControlId& id) override { return canvases_.at(id.toString()); }
  void setAccessibleDescription(const ControlId& id, std::string_view description) override {
    descriptions_.at(id.toString()) = std::string(description);
    log_.push_back("Describe " + id.toString());
  }

  float screenWidth() const override { return screenWidth_; }
  float screenHeight() const override { return screenHeight_; }
  float width() const override { return windowWidth_; }
  float height() const override { return windowHeight_; }
  void move(float left, float top) override {
    left_ = left;
    top_ = top;
    log_.push_back("Move");
  }
  void unload() override {
    unloaded_ = true;
    log_.push_back("Unload");
  }
  std::string decimalSeparator() const override { return decimalSeparator_; }

  // Raises the Load event: runs the Load handler, if there is one.
  void load() {
    if (load_)
      load_(*this);
  }
  // Presses a command button: runs its Click handler, letting through what that throws.
  // Throws std::invalid_argument for a control with no Click handler.
  void click(const ControlId& button) {
    for (const ClickBinding& binding : clicks_) {
      if (binding.button == button)
        return binding.handler(*this);
    }
    throw std::invalid_argument("no Click handler for " + button.toString());
  }
  // Presses a command button as the window does, catching a numeric failure of its handler:
  // gives the failure's kind, or nothing when the handler ran to its end.
  std::optional<FailureKind> clickFailure(const ControlId& button) {
    try {
      click(button);
    } catch (const NumericFailure& failure) {
      return failure.kind();
    }
    return std::nullopt;
  }

  // Test controls.
  void setTextForTest(const ControlId& id, std::string text) {
    texts_.at(id.toString()) = std::move(text);
  }
  bool isVisible(const ControlId& id) const { return visible_.at(id.toString()); }
  const std::string& accessibleDescription(const ControlId& id) const {
    return descriptions_.at(id.toString());
  }
  void setScreen(float width, float height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }
  void setWindowSize(float width, float height) {
    windowWidth_ = width;
    windowHeight_ = height;
  }
  void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
  float left() const { return left_; }
  float top() const { return top_; }
  bool unloaded() const { return unloaded_; }
  // "Text Text3", "Show Image1", "Hide Line2", "Describe Pic1", "Move", "Unload", in the order
  // they happened.
  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }

 private:
  Handler load_;
  std::vector<ClickBinding> clicks_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, bool> visible_;
  std::map<std::string, std::string> descriptions_;
  std::map<std::string, Canvas> canvases_;
  std::vector<std::string> log_;
  float screenWidth_ = 15360;  // 1024 x 768 pixels
  float screenHeight_ = 11520;
  float windowWidth_ = 0;
  float windowHeight_ = 0;
  float left_ = 0;
  float top_ = 0;
  bool unloaded_ = false;
  std::string decimalSeparator_ = ".";
};

}  // namespace frame
