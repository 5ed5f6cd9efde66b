#include <QMessageBox>

#include "frame/qt/loaded_form.h"

namespace frame::qt {

namespace {

// A modal message box in Russian, its one button included.
void ShowCritical(QWidget* window, const QString& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(message),
                  QMessageBox::NoButton, window);
  box.setDefaultButton(box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole));
  box.exec();
}

}  // namespace

void ShowFailureMessageBox(QWidget* window, const NumericFailure& failure) {
  ShowCritical(window, QStringLiteral("Ошибка вычисления"), FailureMessage(failure));
}

void ShowErrorMessageBox(QWidget* window, const std::string& message) {
  ShowCritical(window, QStringLiteral("Ошибка"), message);
}

}  // namespace frame::qt
