#include "failure_dialog.h"

#include "platform/dom.h"
#include "platform/events.h"

namespace frame::web {

namespace {

// The element that held the focus before the dialog opened, given it back when it closes.
Handle& FocusBefore() {
  static Handle before;
  return before;
}

// Where the browser has modal <dialog>s; elsewhere (Safari before 15.4) the dialog is a box of
// its own over a backdrop that takes every click, with the keys a modal dialog answers.
bool HasModalDialogs() {
  const Handle type = Get(Window(), "HTMLDialogElement");
  return type && IsMethod(Get(type, "prototype"), "showModal");
}

bool IsOpen(const Handle& dialog) {
  if (Text(dialog, "tagName") == "DIALOG")
    return Flag(dialog, "open");
  return Text(Get(dialog, "style"), "display") != "none";
}

void Restored() {
  const Handle before = FocusBefore();
  FocusBefore() = Handle();
  if (before && Flag(before, "isConnected"))
    FocusInPlace(before);
}

// Closes the dialog by its button, Return on the button or Escape. The button is a plain button
// whose click closes the dialog: a form of method "dialog" would be a form submission, which a
// frame sandboxed without allow-forms refuses, leaving the page modal.
void Close() {
  const Handle dialog = ById("failure");
  if (!dialog || !IsOpen(dialog))
    return;
  if (Text(dialog, "tagName") == "DIALOG") {
    Call(dialog, "close");  // its close event gives the focus back
    return;
  }
  SetStyle(dialog, "display", "none");
  SetStyle(ById("failure-backdrop"), "display", "none");
  const Handle form = ById("Form1");
  if (form)
    Call(form, "removeAttribute", "aria-hidden");
  Restored();
}

Handle MakeDialog() {
  const Handle document = Document();
  const Handle body = Get(document, "body");
  const bool modal = HasModalDialogs();
  const Handle dialog = Append(body, CreateElement(modal ? "dialog" : "div"));
  Set(dialog, "id", "failure");
  SetAttribute(dialog, "aria-labelledby", "failure-title");
  SetAttribute(dialog, "aria-describedby", "failure-message");
  Handle title = Append(dialog, CreateElement("h1"));
  Set(title, "id", "failure-title");
  Handle message = Append(dialog, CreateElement("p"));
  Set(message, "id", "failure-message");
  Handle buttons = Append(dialog, CreateElement("div"));
  SetAttribute(buttons, "class", "buttons");
  Handle ok = Append(buttons, CreateElement("button"));
  Set(ok, "id", "failure-ok");
  Set(ok, "type", "button");
  SetText(ok, "ОК");
  Listen(ok, "click", [](const Handle&) { Close(); });
  if (modal) {
    // Escape cancels the dialog, which closes it; either way the focus goes back.
    Listen(dialog, "close", [](const Handle&) { Restored(); });
    return dialog;
  }
  SetAttribute(dialog, "class", "fallback");
  SetAttribute(dialog, "role", "alertdialog");
  SetAttribute(dialog, "aria-modal", "true");
  SetStyle(dialog, "display", "none");
  Handle backdrop = CreateElement("div");
  Set(backdrop, "id", "failure-backdrop");
  SetStyle(backdrop, "display", "none");
  InsertBefore(body, backdrop, dialog);
  // While open, the keys stay in the dialog: Escape closes it, Tab keeps to its one button.
  Listen(document, "keydown", [](const Handle& event) {
    const Handle dialog = ById("failure");
    if (!dialog || !IsOpen(dialog))
      return;
    const std::string key = Text(event, "key");
    if (key == "Escape" || key == "Esc") {
      Call(event, "preventDefault");
      Close();
    } else if (key == "Tab") {
      Call(event, "preventDefault");
      FocusInPlace(ById("failure-ok"));
    }
  });
  return dialog;
}

void Show(const std::string& title, const std::string& message) {
  Handle dialog = ById("failure");
  if (!dialog)
    dialog = MakeDialog();
  SetText(ById("failure-title"), title);
  SetText(ById("failure-message"), message);
  if (!IsOpen(dialog)) {
    FocusBefore() = Get(Document(), "activeElement");
    if (Text(dialog, "tagName") == "DIALOG") {
      Call(dialog, "showModal");
    } else {
      SetStyle(ById("failure-backdrop"), "display", "block");
      SetStyle(dialog, "display", "block");
      const Handle form = ById("Form1");
      if (form)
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
