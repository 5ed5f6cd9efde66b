#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "frame/qt/loaded_form.h"

namespace frame::qt {

namespace {

// A message box whose title and text Ctrl+C copies, so that a teacher can paste what went wrong
// into a note (Qt's own message box does not, here).
class CopyableMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(windowTitle() + QLatin1Char('\n') + text());
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
};

// A modal message box in Russian, its one button included.
void ShowCritical(QWidget* window, const QString& title, const std::string& message) {
  CopyableMessageBox box(QMessageBox::Critical, title, QString::fromStdString(message),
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
