#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <string>

#include "frame/core/numeric_failure.h"
#include "frame/qt/loaded_form.h"

namespace frame::qt {
namespace {

struct SeenBox {
  QString title;
  QString text;
  QString copied;
};

// Shows the failure's message box over a window, reads it while it is open, closes it.
SeenBox ShowAndRead(const NumericFailure& failure) {
  QWidget window;
  window.resize(400, 300);
  window.show();
  SeenBox seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
      return;
    seen.title = box->windowTitle();
    seen.text = box->text();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    box->accept();
  });
  ShowFailureMessageBox(&window, failure);
  return seen;
}

// The message that once left its last two words on a line of their own is shown in even lines;
// Ctrl+C copies the title and the unbroken text.
TEST(FailureMessageBoxTest, LongMessageInEvenLinesCopiedWhole) {
  const NumericFailure failure(FailureKind::Overflow,
                               "время полета и дальность равны 0, скорость не определена");
  const SeenBox seen = ShowAndRead(failure);
  const QString message = QString::fromStdString(FailureMessage(failure));
  EXPECT_EQ(seen.title, QStringLiteral("Ошибка вычисления"));
  const QStringList lines = seen.text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 2) << seen.text.toStdString();
  EXPECT_EQ(lines.join(QLatin1Char(' ')), message);
  const QFontMetrics metrics(QApplication::font("QLabel"));
  EXPECT_LT(std::abs(metrics.horizontalAdvance(lines[0]) - metrics.horizontalAdvance(lines[1])),
            metrics.horizontalAdvance(QStringLiteral("определена")))
      << seen.text.toStdString();
  EXPECT_EQ(seen.copied, QStringLiteral("Ошибка вычисления\n") + message);
}

// A short message stays on one line.
TEST(FailureMessageBoxTest, ShortMessageOnOneLine) {
  const NumericFailure failure(FailureKind::DivisionByZero, "время полета равно 0");
  const SeenBox seen = ShowAndRead(failure);
  EXPECT_EQ(seen.text, QStringLiteral("Деление на ноль: время полета равно 0"));
}

}  // namespace
}  // namespace frame::qt
