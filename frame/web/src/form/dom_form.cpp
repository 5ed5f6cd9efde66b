#include "dom_form.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "messages/failure_dialog.h"
#include "messages/lesson_ended.h"
#include "platform/look.h"
#include "platform/page_placement.h"

namespace frame::web {

namespace {

constexpr auto kTwips = static_cast<float>(kTwipsPerPixel);

// One and a half as the browser's language writes it, into out (UTF-8, at most size bytes with
// its terminating zero); 0 bytes where that language cannot be asked. A browser may report any
// text as its language: "C" (WebKitGTK under LANG=C.UTF-8), an empty or malformed tag, for which
// Intl throws a RangeError, or a well-formed one it has no data for, for which Intl would answer
// in some other language of its own choosing. None of that may stop a press.
EM_JS(int, WriteOneAndAHalf, (char* out, int size), {
  try {
    const language = navigator.language;
    if (Intl.NumberFormat.supportedLocalesOf([language]).length == 0)
      return 0;
    return stringToUTF8(new Intl.NumberFormat(language).format(1.5), out, size);
  } catch (error) {
    return 0;
  }
});

}  // namespace

void DomForm::makeWindow(const WindowDescription& window) {
  MakeForm(built_, window);
}

void DomForm::makeControl(const Control& control) {
  MakeControl(built_, control);
}

void DomForm::setTabOrder(const std::vector<ControlId>& order) {
  SetTabOrder(built_, order);
}

val DomForm::element(const ControlId& control) const {
  auto it = built_.elements.find(control.toString());
  if (it == built_.elements.end())
    throw std::invalid_argument("no control " + control.toString());
  return it->second;
}

val DomForm::textBox(const ControlId& control) const {
  val found = element(control);
  if (found["tagName"].as<std::string>() != "INPUT")
    throw std::invalid_argument(control.toString() + " is no text box");
  return found;
}

std::string DomForm::text(const ControlId& textBox) const {
  return this->textBox(textBox)["value"].as<std::string>();
}

void DomForm::setText(const ControlId& textBox, std::string_view text) {
  val box = this->textBox(textBox);
  box.set("value", std::string(text));
  // The beginning of a text longer than the box shows, as on the desktop.
  box.set("scrollLeft", 0);
}

void DomForm::setVisible(const ControlId& control, bool visible) {
  SetShown(built_, control, visible);
}

Canvas& DomForm::canvas(const ControlId& pictureBox) {
  auto it = built_.pictureBoxes.find(pictureBox.toString());
  if (it == built_.pictureBoxes.end())
    throw std::invalid_argument(pictureBox.toString() + " is no picture box");
  return it->second->canvas();
}

void DomForm::setAccessibleDescription(const ControlId& control, std::string_view description) {
  auto it = built_.pictureBoxes.find(control.toString());
  if (it != built_.pictureBoxes.end()) {
    it->second->setDescription(description);
    return;
  }
  SetAttribute(element(control), "aria-description", description);
}

float DomForm::screenWidth() const {
  return static_cast<float>(CurrentViewport().width) * kTwips;
}

float DomForm::screenHeight() const {
  return static_cast<float>(CurrentViewport().height) * kTwips;
}

float DomForm::width() const {
  return static_cast<float>(built_.form["offsetWidth"].as<double>() * scale_) * kTwips;
}

float DomForm::height() const {
  return static_cast<float>(built_.form["offsetHeight"].as<double>() * scale_) * kTwips;
}

void DomForm::move(float left, float top) {
  SetStyle(built_.form, "left", Px(PixelsFromTwips(left)));
  SetStyle(built_.form, "top", Px(PixelsFromTwips(top)));
}

void DomForm::repaint() {
  const double ratio = DeviceRatio(scale_);
  for (auto& [name, box] : built_.pictureBoxes) {
    box->paint(ratio);
    box->align(ratio);
  }
}

void DomForm::presentFailure(const NumericFailure& failure) {
  ShowFailureDialog(failure);
}

void DomForm::presentError(const std::string& message) {
  ShowErrorDialog(message);
}

void DomForm::show() {
  SetStyle(built_.form, "visibility", "visible");
}

void DomForm::focus(const ControlId& control) {
  FocusFirstControl(built_, control);
}

void DomForm::close() {
  built_.form.call<void>("remove");
}

void DomForm::end() {
  EndLesson();
}

std::string DomForm::decimalSeparator() const {
  // How the browser's language writes one and a half: the character between the digits; "."
  // where the language says nothing usable.
  std::array<char, 64> buffer{};
  const int length = WriteOneAndAHalf(buffer.data(), static_cast<int>(buffer.size()));
  const std::string written(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
  const auto one = written.find('1');
  const auto five = written.rfind('5');
  if (one == std::string::npos || five == std::string::npos || five <= one + 1)
    return ".";
  return written.substr(one + 1, five - one - 1);
}

}  // namespace frame::web
