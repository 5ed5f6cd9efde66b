#include <QMessageBox>

#include "frame/qt/loaded_form.h"

namespace frame::qt {

void ShowFailureMessageBox(QWidget* window, const NumericFailure& failure) {
  QMessageBox::critical(window, QStringLiteral("Ошибка вычисления"),
                        QString::fromStdString(FailureMessage(failure)));
}

void ShowErrorMessageBox(QWidget* window, const std::string& message) {
  QMessageBox::critical(window, QStringLiteral("Ошибка"), QString::fromStdString(message));
}

}  // namespace frame::qt
