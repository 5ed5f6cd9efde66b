#pragma once

#include <QFontMetrics>
#include <QString>

namespace frame::qt {

// The text broken at blanks into the fewest lines no wider than maxWidth pixels, with the lines
// as even in width as the words allow, joined by '\n': so that a message box does not leave the
// last word or two on a line of their own. A text that fits stays on one line; a word wider than
// maxWidth keeps a line of its own.
QString BalancedLines(const QString& text, const QFontMetrics& metrics, int maxWidth);

}  // namespace frame::qt
