#include "messages/balanced_lines.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace frame::qt {
namespace {

QFontMetrics Metrics() {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(16);
  return QFontMetrics(font);
}

int Widest(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// A text that fits stays as it is; a longer one takes the fewest lines that fit, every line
// about as wide as the others (the last one no widow), and keeps every word in order.
TEST(BalancedLinesTest, FewestEvenLines) {
  const QFontMetrics metrics = Metrics();
  const QString failure =
      QStringLiteral("Переполнение: время полета и дальность равны 0, скорость не определена");
  const int full = metrics.horizontalAdvance(failure);
  struct Case {
    const char* tag;
    int maxWidth;
    qsizetype lines;
  };
  const Case cases[] = {
      {"fits", full, 1},
      {"just too wide", full - 1, 2},
      {"a little more than half", full / 2 + 40, 2},
      {"about a third", full / 3 + 40, 3},
  };
  for (const Case& c : cases) {
    const QString broken = BalancedLines(failure, metrics, c.maxWidth);
    const QStringList lines = broken.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), c.lines) << c.tag << ": " << broken.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')), failure) << c.tag;
    EXPECT_LE(Widest(lines, metrics), c.maxWidth) << c.tag;
    // Even: no line is shorter than the widest by more than the longest word and a blank.
    const int slack = metrics.horizontalAdvance(QStringLiteral(" определена"));
    for (const QString& line : lines)
      EXPECT_GE(metrics.horizontalAdvance(line), Widest(lines, metrics) - slack)
          << c.tag << ": " << line.toStdString();
  }
}

TEST(BalancedLinesTest, AWordWiderThanTheLimitKeepsALineOfItsOwn) {
  const QFontMetrics metrics = Metrics();
  const QString text = QStringLiteral("Деление на ноль");
  const QString broken = BalancedLines(text, metrics, 10);
  EXPECT_EQ(broken, QStringLiteral("Деление\nна\nноль"));
}

}  // namespace
}  // namespace frame::qt
