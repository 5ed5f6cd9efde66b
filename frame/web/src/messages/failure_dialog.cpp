#include "failure_dialog.h"

#include "platform/dom.h"

namespace frame::web {

namespace {

// One dialog for the page, made the first time it is needed.
val Dialog() {
  val document = Document();
  val dialog = document.call<val>("getElementById", std::string("failure"));
  if (!dialog.isNull())
    return dialog;
  dialog = Append(document["body"], CreateElement("dialog"));
  dialog.set("id", std::string("failure"));
  SetAttribute(dialog, "aria-labelledby", "failure-title");
  SetAttribute(dialog, "aria-describedby", "failure-message");
  val title = Append(dialog, CreateElement("h1"));
  title.set("id", std::string("failure-title"));
  val message = Append(dialog, CreateElement("p"));
  message.set("id", std::string("failure-message"));
  // A form of method "dialog" closes the dialog when its button is pressed: Return on the focused
  // button presses it, and Escape cancels the dialog, as the desktop's message box does.
  val form = Append(dialog, CreateElement("form"));
  SetAttribute(form, "method", "dialog");
  val ok = Append(form, CreateElement("button"));
  ok.set("id", std::string("failure-ok"));
  SetAttribute(ok, "autofocus", "");
  SetText(ok, "ОК");
  return dialog;
}

void Show(const std::string& title, const std::string& message) {
  val dialog = Dialog();
  val document = Document();
  SetText(document.call<val>("getElementById", std::string("failure-title")), title);
  SetText(document.call<val>("getElementById", std::string("failure-message")), message);
  if (!dialog["open"].as<bool>())
    dialog.call<void>("showModal");
  document.call<val>("getElementById", std::string("failure-ok")).call<void>("focus");
}

}  // namespace

void ShowFailureDialog(const NumericFailure& failure) {
  Show("Ошибка вычисления", FailureMessage(failure));
}

void ShowErrorDialog(const std::string& message) {
  Show("Ошибка", message);
}

}  // namespace frame::web
