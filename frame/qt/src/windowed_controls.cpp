/*
 * Turns the descriptions of a frame, a text box and a command button into Qt widgets, each named
 * by its control's id and placed by PixelRect. The text box and the button are stock Qt widgets
 * set up once, while the frame paints itself from the caption and colours copied at construction.
 * A widget given a parent is owned and deleted by it.
 */
#include "windowed_controls.h"

#include <QFontMetrics>
#include <QPainter>

#include "look.h"

namespace frame::qt {

namespace {

// The caption starts this far from the frame's left edge.
constexpr int kCaptionIndent = 8;

}  // namespace

FrameWidget::FrameWidget(const FrameControl& frame, QWidget* parent)
    : QWidget(parent),
      caption_(QString::fromStdString(frame.caption)),
      backColour_(ToQColor(frame.backColour)),
      foreColour_(ToQColor(frame.foreColour.value_or(SystemColour::ButtonText))) {
  setObjectName(QString::fromStdString(frame.id.toString()));
  setFocusPolicy(Qt::NoFocus);
  setFont(ToQFont(frame.font));
  setGeometry(PixelRect(frame.place));
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backColour_);
  const QFontMetrics metrics(font());
  // The top edge runs through the middle of the caption: with a text height of 16 it lies at row
  // 8. Without a caption it lies at row 0.
  const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
  // Etched: a dark rectangle with a light one one pixel to the right and below.
  painter.setPen(palette().color(QPalette::Dark));
  // A one-pixel pen makes drawRect cover one pixel more than the given width and height. In a
  // widget 100 wide this rectangle spans columns 0 to 98 and the light one 1 to 99, so both fit
  // exactly.
  painter.drawRect(0, top, width() - 2, height() - top - 2);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(1, top + 1, width() - 2, height() - top - 2);
  if (caption_.isEmpty())
    return;
  const QRect text(kCaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
  // Wipes out the etched line behind the caption, so this must come after both rectangles and
  // before the text.
  painter.fillRect(text, backColour_);
  painter.setPen(foreColour_);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

QLineEdit* MakeTextBox(const TextBoxControl& textBox, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromStdString(textBox.id.toString()));
  edit->setFont(ToQFont(textBox.font));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, ToQColor(textBox.foreColour.value_or(SystemColour::WindowText)));
  edit->setPalette(palette);
  edit->setAlignment(ToQtAlignment(textBox.alignment) | Qt::AlignVCenter);
  edit->setText(QString::fromStdString(textBox.text));
  // setText leaves the cursor at the end, which would scroll a text wider than the box to its
  // tail; this shows its beginning.
  edit->setCursorPosition(0);
  edit->setGeometry(PixelRect(textBox.place));
  return edit;
}

QPushButton* MakeCommandButton(const CommandButtonControl& button, QWidget* parent) {
  auto* push = new QPushButton(QString::fromStdString(button.caption), parent);
  push->setObjectName(QString::fromStdString(button.id.toString()));
  push->setFont(ToQFont(button.font));
  // Inside a QDialog a push button is auto-default from the start and could be pressed by Enter
  // from another field.
  push->setAutoDefault(false);
  push->setDefault(false);
  // The described background colour is used only for a graphical button; others keep the palette's
  // own.
  if (button.graphical) {
    QPalette palette = push->palette();
    palette.setColor(QPalette::Button, ToQColor(button.backColour));
    push->setPalette(palette);
  }
  push->setGeometry(PixelRect(button.place));
  return push;
}

}  // namespace frame::qt
