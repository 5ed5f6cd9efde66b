#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/core/form.h"
#include "frame/core/form_description.h"
#include "frame/core/form_session.h"
#include "frame/core/null_platform.h"
#include "frame/core/numeric_failure.h"

namespace frame {

// A form without a display, for running handlers in tests: the description run by a FormSession
// on the null platform, so that Load and the clicks follow the same rules as in the window and
// the page, and every call is checked against the controls as there. Texts, visibility, canvases
// and accessible descriptions (all empty at start) are plain values; the failures the session
// tells are kept.
class FakeForm : public Form {
 public:
  // Builds the description (std::invalid_argument for one with DescriptionProblems); Load is
  // raised by load(), so that a test can set the screen first.
  explicit FakeForm(const FormDescription& description) : session_(description, platform_) {
    session_.build();
  }
  FakeForm(const FakeForm&) = delete;
  FakeForm& operator=(const FakeForm&) = delete;

  std::string text(const ControlId& id) const override { return checked().text(id); }
  void setText(const ControlId& id, std::string_view text) override {
    session_.form().setText(id, text);
  }
  void setVisible(const ControlId& id, bool visible) override {
    session_.form().setVisible(id, visible);
  }
  Canvas& canvas(const ControlId& id) override { return session_.form().canvas(id); }
  void setAccessibleDescription(const ControlId& id, std::string_view description) override {
    session_.form().setAccessibleDescription(id, description);
  }
  float screenWidth() const override { return checked().screenWidth(); }
  float screenHeight() const override { return checked().screenHeight(); }
  float width() const override { return checked().width(); }
  float height() const override { return checked().height(); }
  void move(float left, float top) override { session_.form().move(left, top); }
  void unload() override { session_.form().unload(); }
  std::string decimalSeparator() const override { return checked().decimalSeparator(); }

  // Raises the Load event, as the window does before it is shown.
  void load() { session_.load(); }
  // Shows the form as the window does after Load.
  void show() { session_.show(); }
  // Presses a command button as the window does: the session runs its Click handler. Throws
  // std::invalid_argument for a control with no Click handler, which no window could press.
  void click(const ControlId& button) {
    bool bound = false;
    for (const ClickBinding& binding : session_.description().clicks)
      bound = bound || binding.button == button;
    if (!bound)
      throw std::invalid_argument("no Click handler for " + button.toString());
    session_.click(button);
  }
  // Presses a command button (click): gives the kind of the numeric failure told to the user,
  // or nothing when the handler ran to its end. Any other error the handler met is no result a
  // test expects: it is thrown, as std::runtime_error with the text the user would be told.
  std::optional<FailureKind> clickFailure(const ControlId& button) {
    const std::size_t failures = platform_.failures.size();
    const std::size_t errors = platform_.errors.size();
    click(button);
    if (platform_.errors.size() > errors)
      throw std::runtime_error(platform_.errors.back());
    if (platform_.failures.size() > failures)
      return platform_.failures.back().kind();
    return std::nullopt;
  }

  // Test controls.
  void setTextForTest(const ControlId& id, std::string_view text) {
    platform_.NullPlatform::setText(checkedTextBox(id), text);  // not logged
  }
  bool isVisible(const ControlId& id) const { return platform_.isVisible(id); }
  const std::string& accessibleDescription(const ControlId& id) const {
    return platform_.accessibleDescription(id);
  }
  void setScreen(float width, float height) { platform_.setScreen(width, height); }
  void setWindowSize(float width, float height) { platform_.setWindowSize(width, height); }
  void setDecimalSeparator(std::string separator) {
    platform_.setDecimalSeparator(std::move(separator));
  }
  float left() const { return platform_.left(); }
  float top() const { return platform_.top(); }
  bool unloaded() const { return session_.unloaded(); }
  // Whether the program has ended: unloaded, and no handler running any more.
  bool ended() const { return platform_.ended(); }
  // Shown (show) and not closed since.
  bool shown() const { return platform_.shown(); }
  // The control show gave the focus to; empty before.
  const std::string& focused() const { return platform_.focused(); }
  // The numeric failures and other errors told to the user, in order.
  const std::vector<NumericFailure>& failures() const { return platform_.failures; }
  const std::vector<std::string>& errors() const { return platform_.errors; }
  // "Text Text3", "Show Image1", "Hide Line2", "Describe Pic1", "Move", "Unload", in the order
  // they happened.
  const std::vector<std::string>& log() const { return platform_.log; }
  void clearLog() { platform_.log.clear(); }

 private:
  // The null platform, noting what the handlers did and what was told.
  class Platform : public NullPlatform {
   public:
    void setText(const ControlId& id, std::string_view text) override {
      NullPlatform::setText(id, text);
      log.push_back("Text " + id.toString());
    }
    void setVisible(const ControlId& id, bool visible) override {
      NullPlatform::setVisible(id, visible);
      log.push_back((visible ? "Show " : "Hide ") + id.toString());
    }
    void setAccessibleDescription(const ControlId& id, std::string_view description) override {
      NullPlatform::setAccessibleDescription(id, description);
      log.push_back("Describe " + id.toString());
    }
    void move(float left, float top) override {
      NullPlatform::move(left, top);
      log.push_back("Move");
    }
    void close() override {
      NullPlatform::close();
      log.push_back("Unload");
    }
    void presentFailure(const NumericFailure& failure) override { failures.push_back(failure); }
    void presentError(const std::string& message) override { errors.push_back(message); }

    bool isVisible(const ControlId& id) const { return visible_.at(id.toString()); }
    const std::string& accessibleDescription(const ControlId& id) const {
      return descriptions_.at(id.toString());
    }
    void setScreen(float width, float height) {
      screenWidth_ = width;
      screenHeight_ = height;
    }
    void setWindowSize(float width, float height) {
      width_ = width;
      height_ = height;
    }
    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    float left() const { return left_; }
    float top() const { return top_; }
    bool ended() const { return ended_; }
    bool shown() const { return shown_; }
    const std::string& focused() const { return focused_; }

    std::vector<std::string> log;
    std::vector<NumericFailure> failures;
    std::vector<std::string> errors;
  };

  const Form& checked() const { return session_.form(); }
  // The id, once the session has checked that it names a text box.
  const ControlId& checkedTextBox(const ControlId& id) const {
    checked().text(id);
    return id;
  }

  Platform platform_;
  FormSession session_;
};

}  // namespace frame
