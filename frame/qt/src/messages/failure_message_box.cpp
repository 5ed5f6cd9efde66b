#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "form/form_window.h"
#include "frame/qt/failure_message_box.h"
#include "frame/qt/loaded_form.h"
#include "look/qt_conversions.h"
#include "look/twips.h"
#include "messages/balanced_lines.h"

namespace frame::qt {

namespace {

// A window shown smaller than laid out (FormWindow::scale) has its message boxes as much smaller:
// their text and their icon.
void ShowAtWindowScale(QMessageBox& box, QWidget* parent) {
  const auto* window = dynamic_cast<const FormWindow*>(parent);
  const double scale = window == nullptr ? 1 : window->scale();
  if (scale == 1)
    return;
  QFont font = box.font();
  font.setPixelSize(QFontInfo(font).pixelSize());
  box.setFont(ScaledFont(font, scale));
  const int icon = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  box.setIconPixmap(box.style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                        .pixmap(StrokePixels(icon, scale)));
}

// A message box whose title and text Ctrl+C copies, so that a teacher can paste what went wrong
// into a note (Qt's own message box does not, here).
// Its text is broken into even lines (BalancedLines) at the width beyond which Qt's own box
// breaks it (half the screen, at most 500 pixels); Ctrl+C copies the unbroken text.
class CopyableMessageBox : public QMessageBox {
 public:
  CopyableMessageBox(const QString& title, const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent),
        message_(text) {
    ShowAtWindowScale(*this, parent);
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || layout() == nullptr)
      return;
    // Qt breaks the text once the whole box would be wider than this; the icon, the margins and
    // the spacing take their part of it.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const int widestBox =
        std::min(screen != nullptr ? screen->availableSize().width() / 2 : 500, 500);
    label->setWordWrap(false);
    const int besideText = layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
    setText(BalancedLines(text, QFontMetrics(label->font()), widestBox - besideText));
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(windowTitle() + QLatin1Char('\n') + message_);
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  QString message_;
};

// A modal message box in Russian, its one button included.
void ShowCritical(QWidget* window, const QString& title, const std::string& message) {
  CopyableMessageBox box(title, QString::fromStdString(message), window);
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
