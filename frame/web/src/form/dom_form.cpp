#include "dom_form.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "messages/failure_dialog.h"
#include "messages/lesson_ended.h"
#include "platform/look.h"
#include "platform/page_placement.h"
#include "platform/print_fit.h"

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

// How the browser's language writes one and a half: the character between the digits; "."
// where the language says nothing usable.
std::string SeparatorOfLanguage() {
  std::array<char, 64> buffer{};
  const int length = WriteOneAndAHalf(buffer.data(), static_cast<int>(buffer.size()));
  const std::string written(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
  const auto one = written.find('1');
  const auto five = written.rfind('5');
  if (one == std::string::npos || five == std::string::npos || five <= one + 1)
    return ".";
  return written.substr(one + 1, five - one - 1);
}

// Gives the control the description in the list; false where it had it already.
bool Describe(std::vector<std::pair<std::string, std::string>>& descriptions, std::string id,
              std::string description) {
  for (auto& [control, text] : descriptions) {
    if (control == id) {
      if (text == description)
        return false;
      text = std::move(description);
      return true;
    }
  }
  descriptions.emplace_back(std::move(id), std::move(description));
  return true;
}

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

Handle DomForm::element(const ControlId& control) const {
  return ElementOf(built_, control.toString());
}

Handle DomForm::textBox(const ControlId& control) const {
  Handle found = element(control);
  const std::string id = control.toString();
  if (std::find(textBoxes_.begin(), textBoxes_.end(), id) != textBoxes_.end())
    return found;
  if (built_.markup.tree().node(built_.markup.elements().at(id)).tag != "input")
    throw std::invalid_argument(id + " is no text box");
  textBoxes_.push_back(id);
  return found;
}

std::string DomForm::text(const ControlId& textBox) const {
  return Text(this->textBox(textBox), "value");
}

void DomForm::setText(const ControlId& textBox, std::string_view text) {
  Handle box = this->textBox(textBox);
  Set(box, "value", text);
  // The beginning of a text longer than the box shows, as on the desktop; scrolled there once the
  // handler is done (showBeginnings), as scrolling now would lay the page out for every box.
  const std::string id = textBox.toString();
  if (std::find(written_.begin(), written_.end(), id) == written_.end())
    written_.push_back(id);
}

void DomForm::showBeginnings() {
  for (const std::string& id : written_)
    Set(ElementOf(built_, id), "scrollLeft", 0);
  written_.clear();
}

void DomForm::setVisible(const ControlId& control, bool visible) {
  // A handler may show its controls on every press: the page is written only where that changes.
  SetShown(built_, control, visible);
}

Canvas& DomForm::canvas(const ControlId& pictureBox) {
  auto it = built_.pictureBoxes.find(pictureBox.toString());
  if (it == built_.pictureBoxes.end())
    throw std::invalid_argument(pictureBox.toString() + " is no picture box");
  return it->second->canvas();
}

void DomForm::setAccessibleDescription(const ControlId& control, std::string_view description) {
  // A handler may tell what a drawing shows after each step of it; assistive technology hears the
  // last when the handler is done (describeControls), so the page is written once a press.
  std::string id = control.toString();
  if (built_.pictureBoxes.count(id) == 0)
    element(control);  // a control that is none is a fault now, not at the end
  Describe(descriptions_, std::move(id), std::string(description));
}

void DomForm::describeControls() {
  for (auto& [id, description] : descriptions_) {
    if (!Describe(described_, id, description))
      continue;
    auto box = built_.pictureBoxes.find(id);
    if (box != built_.pictureBoxes.end())
      box->second->setDescription(description);
    else
      SetAttribute(ElementOf(built_, id), "aria-description", description);
  }
  descriptions_.clear();
}

float DomForm::screenWidth() const {
  return static_cast<float>(CurrentViewport().width) * kTwips;
}

float DomForm::screenHeight() const {
  return static_cast<float>(CurrentViewport().height) * kTwips;
}

float DomForm::width() const {
  // The form's laid-out size, which its element has: read from the markup, not from the page,
  // which would lay itself out to tell it.
  return static_cast<float>(built_.markup.formWidth() * scale_) * kTwips;
}

float DomForm::height() const {
  return static_cast<float>(built_.markup.formHeight() * scale_) * kTwips;
}

void DomForm::move(float left, float top) {
  SetStyle(built_.form, "left", Px(PixelsFromTwips(left)));
  SetStyle(built_.form, "top", Px(PixelsFromTwips(top)));
}

void DomForm::repaint() {
  describeControls();
  // The drawings, and what needs the page laid out (where they fall on device pixels, the scroll
  // of the texts written), wait until the handler is done, as a desktop window paints on its
  // next paint event: each canvas is drawn once however often it changed, as soon as the event
  // the handler answered is done (a microtask: before the browser can show a frame, so that none
  // shows a press's texts without its drawings, and without a task or timer to ask for). What
  // needs the layout waits for the next frame, for which the browser lays the page out anyway,
  // once, however many boxes the handler wrote.
  if (settling_)
    return;
  settling_ = true;
  draw_.whenDone();
  settle_.beforeNextFrame();
}

void DomForm::draw() {
  const double ratio = DeviceRatio(scale_);
  for (auto& [name, box] : built_.pictureBoxes)
    box->paint(ratio);
}

void DomForm::settle() {
  settling_ = false;
  if (closed_)
    return;
  draw();
  const double ratio = DeviceRatio(scale_);
  for (auto& [name, box] : built_.pictureBoxes)
    box->align(ratio);
  showBeginnings();
}

void DomForm::presentFailure(const NumericFailure& failure) {
  ShowFailureDialog(failure);
}

void DomForm::presentError(const std::string& message) {
  ShowErrorDialog(message);
}

void DomForm::show() {
  SetStyle(built_.form, "visibility", "visible");
  // The browser's number format takes long to make the first time (its language's data): made
  // after the form's first frame, so that neither that frame nor the first press waits for it.
  warm_.beforeNextFrame();
}

void DomForm::focus(const ControlId& control) {
  FocusFirstControl(built_, control);
}

void DomForm::close() {
  closed_ = true;
  Call(built_.form, "remove");
}

void DomForm::end() {
  EndLesson();
}

std::string DomForm::decimalSeparator() const {
  // A handler asks for it with every number it writes, and a number format costs more to make
  // than the rest of a press: made again only when the browser's language has changed, which the
  // browser tells (languagechange), so that a press does not even ask for the language.
  if (!languageHeard_) {
    Listen(Window(), "languagechange", [this](const Handle&) { separatorTag_.clear(); });
    languageHeard_ = true;
  } else if (!separatorTag_.empty()) {
    return separator_;
  }
  const std::optional<std::string> language = ReadText(Get(Window(), "navigator"), "language");
  std::string tag = language ? "=" + *language : "none";
  if (tag != separatorTag_) {
    separator_ = SeparatorOfLanguage();
    separatorTag_ = std::move(tag);
  }
  return separator_;
}

}  // namespace frame::web
