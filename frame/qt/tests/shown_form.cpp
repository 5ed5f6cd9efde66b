/*
 * Shows a form for a widget test and lets the test click its controls and read back focus, pixels
 * and failures. The callbacks given to LoadedForm append to two vectors, from which the accessors
 * later answer.
 */
#include "shown_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <utility>

namespace frame::qt {

// The callbacks write to failures_ and errors_, which are declared before loaded_ and so already
// exist if Load fails while loaded_ is being built. They hold this, so the object must stay where
// it was made.
ShownForm::ShownForm(FormDescription description, double scale)
    : loaded_(
          std::move(description),
          [this](QWidget*, const NumericFailure& failure) { failures_.push_back(failure); },
          [this](QWidget*, const std::string& message) { errors_.push_back(message); },
          WindowDecoration::BySystem, scale) {
  loaded_.show();
  QApplication::setActiveWindow(loaded_.window());
  // A window not exposed in time fails the test, but the constructor still completes.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(loaded_.window()));
}

QLineEdit* ShownForm::textBox(const ControlId& id) const {
  return qobject_cast<QLineEdit*>(widget(id));
}

void ShownForm::click(const ControlId& button) const {
  QTest::mouseClick(widget(button), Qt::LeftButton);
}

QImage ShownForm::pixels(const ControlId& pictureBox) const {
  return GrabPixels(loaded_.drawingArea(pictureBox));
}

QString ShownForm::focused() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QString() : focus->objectName();
}

std::vector<FailureKind> ShownForm::failures() const {
  std::vector<FailureKind> kinds;
  for (const NumericFailure& failure : failures_)
    kinds.push_back(failure.kind());
  return kinds;
}

std::vector<std::string> ShownForm::failureMessages() const {
  std::vector<std::string> messages;
  for (const NumericFailure& failure : failures_)
    messages.push_back(FailureMessage(failure));
  return messages;
}

}  // namespace frame::qt
