/*
 * Drives one form over a platform, from its description to its end. build makes the window and
 * controls, load runs the load handler once, and show and click follow. Handlers reach the
 * platform through CheckedForm, which tests the ids they pass before it forwards a call. All
 * handlers go through run, which shares running_ and unloaded_ with unload, so that a form
 * unloaded by its own handler ends only after that handler has returned.
 */
#include "frame/core/form_session.h"

#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "frame/core/control_layout.h"
#include "frame/core/description_check.h"
#include "frame/core/stacking_order.h"

namespace frame {

namespace {

// Each container's children from the bottom of its stack to its top, each frame and picture box
// followed at once by its own children the same way: the order in which a later widget or element
// lies above an earlier one, and in which the page counts its windowed controls' layers.
void MakeChildren(const FormDescription& description, const ControlId& container,
                  FormPlatform& platform) {
  const std::vector<const Control*> topDown = StackingOrder(description, container);
  // StackingOrder gives the uppermost first, so it is walked backwards: A, B, C are made as C, B,
  // A.
  for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
    platform.makeControl(**it);
    if (HoldsControls(**it))
      MakeChildren(description, IdOf(**it), platform);
  }
}

}  // namespace

// The comma operator has the description checked before it is moved from, so an unsound one throws
// and no session comes into being.
FormSession::FormSession(FormDescription description, FormPlatform& platform)
    : description_((RequireSound(description), std::move(description))),
      platform_(platform),
      form_(*this) {
  // The pointers lead into description_, not into the parameter, which is already moved from. They
  // hold only while description_.controls stays unchanged.
  for (const Control& control : description_.controls)
    controls_.emplace(IdOf(control).toString(), &control);
}

void FormSession::build() {
  platform_.makeWindow(description_.window);
  MakeChildren(description_, ControlId{}, platform_);
  platform_.setTabOrder(description_.tabOrder);
}

void FormSession::load() {
  if (loaded_)
    return;
  // Set before the handler runs, so that a call of load from within it does nothing.
  loaded_ = true;
  run(description_.load);
}

void FormSession::show() {
  // The load handler may already have unloaded the form, and then there is no window to show.
  if (unloaded_)
    return;
  platform_.show();
  if (!description_.tabOrder.empty())
    platform_.focus(description_.tabOrder.front());
}

// A button without a binding is ignored.
void FormSession::click(const ControlId& button) {
  for (const ClickBinding& binding : description_.clicks) {
    if (binding.button == button)
      return run(binding.handler);
  }
}

void FormSession::run(const Handler& handler) {
  // A handler asked for while another runs is dropped, not queued: a click that arrives in the
  // middle of a handler has no effect.
  if (!handler || running_ || unloaded_)
    return;
  running_ = true;
  // RunHandler returns what the handler threw as an outcome, so the flag is cleared after a
  // failure too.
  const HandlerOutcome outcome = RunHandler(handler, form_);
  running_ = false;
  // The handler unloaded the form, and unload left the end to this point. Whatever the handler
  // failed with is not presented, as the window is closed.
  if (unloaded_) {
    platform_.end();
    return;
  }
  // Repainting comes first, so that the handler's changes are asked to be drawn before a message
  // is presented.
  platform_.repaint();
  if (outcome.failure)
    platform_.presentFailure(*outcome.failure);
  if (outcome.error)
    platform_.presentError(*outcome.error);
}

void FormSession::unload() {
  if (unloaded_)
    return;
  // Set before close, so that a platform calling unload again from there returns at once and end
  // is not called twice.
  unloaded_ = true;
  platform_.close();
  if (!running_)
    platform_.end();
}

const Control& FormSession::control(const ControlId& id) const {
  const auto found = controls_.find(id.toString());
  if (found == controls_.end())
    throw std::invalid_argument("no control " + id.toString());
  return *found->second;
}

// --- the handlers' form ----------------------------------------------------------------------

namespace {

// A mismatch throws like an unknown id does. Inside a handler that does not catch it, RunHandler
// turns it into the outcome's error.
template <typename Kind>
void Require(const Control& control, const char* kind) {
  if (!std::holds_alternative<Kind>(control))
    throw std::invalid_argument(IdOf(control).toString() + " is no " + kind);
}

}  // namespace

std::string FormSession::CheckedForm::text(const ControlId& textBox) const {
  Require<TextBoxControl>(session_.control(textBox), "text box");
  return session_.platform_.text(textBox);
}

void FormSession::CheckedForm::setText(const ControlId& textBox, std::string_view text) {
  Require<TextBoxControl>(session_.control(textBox), "text box");
  session_.platform_.setText(textBox, text);
}

void FormSession::CheckedForm::setVisible(const ControlId& control, bool visible) {
  // Called only for its exception on an unknown id. Any kind of control will do here, so the
  // result is dropped.
  session_.control(control);
  session_.platform_.setVisible(control, visible);
}

Canvas& FormSession::CheckedForm::canvas(const ControlId& pictureBox) {
  Require<PictureBoxControl>(session_.control(pictureBox), "picture box");
  return session_.platform_.canvas(pictureBox);
}

void FormSession::CheckedForm::setAccessibleDescription(const ControlId& control,
                                                        std::string_view description) {
  session_.control(control);
  session_.platform_.setAccessibleDescription(control, description);
}

float FormSession::CheckedForm::screenWidth() const {
  return session_.platform_.screenWidth();
}
float FormSession::CheckedForm::screenHeight() const {
  return session_.platform_.screenHeight();
}
float FormSession::CheckedForm::width() const {
  return session_.platform_.width();
}
float FormSession::CheckedForm::height() const {
  return session_.platform_.height();
}
void FormSession::CheckedForm::move(float left, float top) {
  session_.platform_.move(left, top);
}
void FormSession::CheckedForm::unload() {
  session_.unload();
}
std::string FormSession::CheckedForm::decimalSeparator() const {
  return session_.platform_.decimalSeparator();
}

}  // namespace frame
