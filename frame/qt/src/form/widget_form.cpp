#include "form/widget_form.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QWindow>
#include <stdexcept>

#include "form/window_fitting.h"
#include "look/twips.h"

namespace frame::qt {

namespace {

QLineEdit* AsTextBox(QWidget* widget, const ControlId& id) {
  auto* edit = qobject_cast<QLineEdit*>(widget);
  if (edit == nullptr)
    throw std::invalid_argument(id.toString() + " is no text box");
  return edit;
}

}  // namespace

WidgetForm::WidgetForm(WindowDecoration decoration, double scale, FailurePresenter presenter,
                       ErrorPresenter errorPresenter)
    : decoration_(decoration),
      scale_(scale),
      presenter_(std::move(presenter)),
      errorPresenter_(std::move(errorPresenter)) {}

void WidgetForm::makeWindow(const WindowDescription& window) {
  MakeWindow(built_, window, decoration_, scale_);
}

void WidgetForm::makeControl(const Control& control) {
  MakeControl(built_, control);
}

void WidgetForm::setTabOrder(const std::vector<ControlId>& order) {
  SetTabOrder(built_, order);
}

QWidget* WidgetForm::widget(const ControlId& control) const {
  auto it = built_.widgets.find(control.toString());
  if (it == built_.widgets.end())
    throw std::invalid_argument("no control " + control.toString());
  return it->second;
}

std::string WidgetForm::text(const ControlId& textBox) const {
  return AsTextBox(widget(textBox), textBox)->text().toStdString();
}

void WidgetForm::setText(const ControlId& textBox, std::string_view text) {
  QLineEdit* edit = AsTextBox(widget(textBox), textBox);
  edit->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  edit->setCursorPosition(0);
}

void WidgetForm::setVisible(const ControlId& control, bool visible) {
  widget(control)->setVisible(visible);
}

// QWidget announces the change itself (a DescriptionChanged event, on AT-SPI a property change of
// accessible-description), so a screen reader that is on the control hears the new drawing.
void WidgetForm::setAccessibleDescription(const ControlId& control, std::string_view description) {
  widget(control)->setAccessibleDescription(
      QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
}

Canvas& WidgetForm::canvas(const ControlId& pictureBox) {
  auto it = built_.drawingAreas.find(pictureBox.toString());
  if (it == built_.drawingAreas.end()) {
    throw std::invalid_argument(pictureBox.toString() + " is no picture box");
  }
  return it->second->canvas();
}

float WidgetForm::screenWidth() const {
  return static_cast<float>(QGuiApplication::primaryScreen()->geometry().width()) * kTwipsPerPixel;
}

float WidgetForm::screenHeight() const {
  return static_cast<float>(QGuiApplication::primaryScreen()->geometry().height()) * kTwipsPerPixel;
}

QMargins WidgetForm::decoration() const {
  return built_.window->expectedDecoration();
}

float WidgetForm::width() const {
  const QMargins margins = decoration();
  return static_cast<float>(built_.window->width() + margins.left() + margins.right()) *
         kTwipsPerPixel;
}

float WidgetForm::height() const {
  const QMargins margins = decoration();
  return static_cast<float>(built_.window->height() + margins.top() + margins.bottom()) *
         kTwipsPerPixel;
}

void WidgetForm::move(float left, float top) {
  FormWindow& window = *built_.window;
  // A window made smaller to fit its screen goes where the same rule puts it inside the work
  // area: by the whole screen it could start above the top edge or left of a panel.
  const QPoint outer =
      built_.fitted ? FittedPlace(window) : QPoint(PixelsFromTwips(left), PixelsFromTwips(top));
  if (!window.isVisible() && window.testAttribute(Qt::WA_WState_Created)) {
    // Once its native window exists (asking the window manager for the decoration creates it), Qt
    // places a window that is not shown yet by its client area: put the client area inside the
    // decoration that is to come.
    const QMargins margins = decoration();
    window.move(outer + QPoint(margins.left(), margins.top()));
    return;
  }
  window.move(outer);
}

void WidgetForm::presentFailure(const NumericFailure& failure) {
  presenter_(built_.window.get(), failure);
}

void WidgetForm::presentError(const std::string& message) {
  errorPresenter_(built_.window.get(), message);
}

void WidgetForm::show() {
  built_.window->showTitled();
}

void WidgetForm::focus(const ControlId& control) {
  widget(control)->setFocus();
}

void WidgetForm::close() {
  built_.window->hide();
}

void WidgetForm::end() {
  if (onEnd_)
    onEnd_();
}

std::string WidgetForm::decimalSeparator() const {
  return QLocale::system().decimalPoint().toStdString();
}

}  // namespace frame::qt
