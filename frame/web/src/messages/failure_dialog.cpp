#include "failure_dialog.h"

#include "platform/dom.h"
#include "platform/events.h"

namespace frame::web {

namespace {

// The element that held the focus before the dialog opened, given it back when it closes.
val& FocusBefore() {
  static val before = val::null();
  return before;
}

val ById(const char* id) {
  return Document().call<val>("getElementById", std::string(id));
}

// Focuses without scrolling: in a frame, focus() would scroll the embedding page to the element.
void FocusInPlace(val element) {
  val options = val::object();
  options.set("preventScroll", true);
  element.call<void>("focus", options);
}

// Where the browser has modal <dialog>s; elsewhere (Safari before 15.4) the dialog is a box of
// its own over a backdrop that takes every click, with the keys a modal dialog answers.
bool HasModalDialogs() {
  val type = val::global("HTMLDialogElement");
  return !type.isUndefined() && !type.isNull() &&
         type["prototype"]["showModal"].typeOf().as<std::string>() == "function";
}

bool IsOpen(val dialog) {
  if (dialog["tagName"].as<std::string>() == "DIALOG")
    return dialog["open"].as<bool>();
  return dialog["style"]["display"].as<std::string>() != "none";
}

void Restored() {
  val before = FocusBefore();
  FocusBefore() = val::null();
  if (!before.isNull() && !before.isUndefined() && before["isConnected"].as<bool>())
    FocusInPlace(before);
}

// Closes the dialog by its button, Return on the button or Escape. The button is a plain button
// whose click closes the dialog: a form of method "dialog" would be a form submission, which a
// frame sandboxed without allow-forms refuses, leaving the page modal.
void Close() {
  val dialog = ById("failure");
  if (dialog.isNull() || !IsOpen(dialog))
    return;
  if (dialog["tagName"].as<std::string>() == "DIALOG") {
    dialog.call<void>("close");  // its close event gives the focus back
    return;
  }
  SetStyle(dialog, "display", "none");
  SetStyle(ById("failure-backdrop"), "display", "none");
  val form = ById("Form1");
  if (!form.isNull())
    form.call<void>("removeAttribute", std::string("aria-hidden"));
  Restored();
}

val MakeDialog() {
  val document = Document();
  const bool modal = HasModalDialogs();
  val dialog = Append(document["body"], CreateElement(modal ? "dialog" : "div"));
  dialog.set("id", std::string("failure"));
  SetAttribute(dialog, "aria-labelledby", "failure-title");
  SetAttribute(dialog, "aria-describedby", "failure-message");
  val title = Append(dialog, CreateElement("h1"));
  title.set("id", std::string("failure-title"));
  val message = Append(dialog, CreateElement("p"));
  message.set("id", std::string("failure-message"));
  val buttons = Append(dialog, CreateElement("div"));
  SetAttribute(buttons, "class", "buttons");
  val ok = Append(buttons, CreateElement("button"));
  ok.set("id", std::string("failure-ok"));
  ok.set("type", std::string("button"));
  SetText(ok, "ОК");
  Listen(ok, "click", [](val) { Close(); });
  if (modal) {
    // Escape cancels the dialog, which closes it; either way the focus goes back.
    Listen(dialog, "close", [](val) { Restored(); });
    return dialog;
  }
  SetAttribute(dialog, "class", "fallback");
  SetAttribute(dialog, "role", "alertdialog");
  SetAttribute(dialog, "aria-modal", "true");
  SetStyle(dialog, "display", "none");
  val backdrop = CreateElement("div");
  backdrop.set("id", std::string("failure-backdrop"));
  SetStyle(backdrop, "display", "none");
  document["body"].call<void>("insertBefore", backdrop, dialog);
  // While open, the keys stay in the dialog: Escape closes it, Tab keeps to its one button.
  Listen(document, "keydown", [](val event) {
    val dialog = ById("failure");
    if (dialog.isNull() || !IsOpen(dialog))
      return;
    const std::string key = event["key"].as<std::string>();
    if (key == "Escape" || key == "Esc") {
      event.call<void>("preventDefault");
      Close();
    } else if (key == "Tab") {
      event.call<void>("preventDefault");
      FocusInPlace(ById("failure-ok"));
    }
  });
  return dialog;
}

void Show(const std::string& title, const std::string& message) {
  val dialog = ById("failure");
  if (dialog.isNull())
    dialog = MakeDialog();
  SetText(ById("failure-title"), title);
  SetText(ById("failure-message"), message);
  if (!IsOpen(dialog)) {
    FocusBefore() = Document()["activeElement"];
    if (dialog["tagName"].as<std::string>() == "DIALOG") {
      dialog.call<void>("showModal");
    } else {
      SetStyle(ById("failure-backdrop"), "display", "block");
      SetStyle(dialog, "display", "block");
      val form = ById("Form1");
      if (!form.isNull())
        SetAttribute(form, "aria-hidden", "true");
    }
  }
  FocusInPlace(ById("failure-ok"));
}

}  // namespace

void ShowFailureDialog(const NumericFailure& failure) {
  Show("Ошибка вычисления", FailureMessage(failure));
}

void ShowErrorDialog(const std::string& message) {
  Show("Ошибка", message);
}

}  // namespace frame::web
