#include "messages/balanced_lines.h"

#include <QStringList>
#include <algorithm>

namespace frame::qt {

namespace {

// Greedy breaking: as many words on each line as fit in width.
QStringList Wrapped(const QStringList& words, const QFontMetrics& metrics, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : words) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines.append(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty())
    lines.append(line);
  return lines;
}

}  // namespace

QString BalancedLines(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  if (metrics.horizontalAdvance(text) <= maxWidth || text.contains(QLatin1Char('\n')))
    return text;
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const qsizetype fewest = Wrapped(words, metrics, maxWidth).size();
  // The narrowest width that still needs no more lines: every line then is about as wide as the
  // widest, the last included.
  int low = 1;
  int high = maxWidth;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (Wrapped(words, metrics, middle).size() <= fewest)
      high = middle;
    else
      low = middle + 1;
  }
  return Wrapped(words, metrics, high).join(QLatin1Char('\n'));
}

}  // namespace frame::qt
