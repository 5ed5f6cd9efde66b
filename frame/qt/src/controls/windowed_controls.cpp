#include "controls/windowed_controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <limits>
#include <utility>

#include "look/pixel_borders.h"
#include "look/qt_conversions.h"
#include "look/twips.h"

namespace frame::qt {

FrameWidget::FrameWidget(const FrameControl& frame, double scale, QWidget* parent)
    : QWidget(parent),
      caption_(QString::fromStdString(frame.caption)),
      backColour_(ToQColor(frame.backColour)),
      foreColour_(ToQColor(frame.foreColour.value_or(SystemColour::ButtonText))),
      captionIndent_(CaptionIndent(scale)) {
  setObjectName(QString::fromStdString(frame.id.toString()));
  setFocusPolicy(Qt::NoFocus);
  setFont(ToQFont(frame.font, scale));
  setGeometry(PixelRect(frame.place, scale));
}

void FrameWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), backColour_);
  const QFontMetrics metrics(font());
  const int top = caption_.isEmpty() ? 0 : metrics.height() / 2;
  // Etched: a dark rectangle with a light one one pixel to the right and below.
  const int r = width() - 2;
  const int b = height() - 2;
  for (const auto& [offset, role] : {std::pair{0, QPalette::Dark}, std::pair{1, QPalette::Light}}) {
    const QColor colour = palette().color(role);
    const QPoint topLeft(offset, top + offset);
    const QPoint bottomRight(r + offset, b + offset);
    FillPixelLine(painter, topLeft, {bottomRight.x(), topLeft.y()}, colour);
    FillPixelLine(painter, topLeft, {topLeft.x(), bottomRight.y()}, colour);
    FillPixelLine(painter, {topLeft.x(), bottomRight.y()}, bottomRight, colour);
    FillPixelLine(painter, {bottomRight.x(), topLeft.y()}, bottomRight, colour);
  }
  if (caption_.isEmpty())
    return;
  // Most repaints of a frame are of a text box in it and leave the caption alone; laying out its
  // text is most of what a paint costs, so it is measured once per font and drawn only when the
  // caption is among what is repainted (drawText clips it to its rectangle).
  if (captionWidth_ < 0)
    captionWidth_ = metrics.horizontalAdvance(caption_);
  const QRect text(captionIndent_, 0, captionWidth_, metrics.height());
  if (!event->region().intersects(text))
    return;
  painter.fillRect(text, backColour_);
  painter.setPen(foreColour_);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

void FrameWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange)
    captionWidth_ = -1;
  QWidget::changeEvent(event);
}

namespace {

// The standard text box: one line of text on the window colour inside a sunken border.
class TextBoxWidget : public QLineEdit {
 public:
  explicit TextBoxWidget(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    DrawSunkenBorder(painter, rect(), palette());
  }
};

}  // namespace

QLineEdit* MakeTextBox(const TextBoxControl& textBox, double scale, QWidget* parent) {
  auto* edit = new TextBoxWidget(parent);
  edit->setObjectName(QString::fromStdString(textBox.id.toString()));
  edit->setFont(ToQFont(textBox.font, scale));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, ToQColor(textBox.foreColour.value_or(SystemColour::WindowText)));
  edit->setPalette(palette);
  edit->setAlignment(ToQtAlignment(textBox.alignment) | Qt::AlignVCenter);
  // Qt's default maximum, 32,767 characters, would cut a long paste without a word; the reader
  // takes the whole text, however long.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setText(QString::fromStdString(textBox.text));
  edit->setCursorPosition(0);
  edit->setGeometry(PixelRect(textBox.place, scale));
  return edit;
}

namespace {

// A command button that Return and the keypad's Enter press when it has the focus, as Space does
// (a Qt button outside a dialog answers Space only). There is still no default button: Return
// elsewhere, in a text box, presses nothing.
class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || others != Qt::NoModifier) {
      QPushButton::keyPressEvent(event);
      return;
    }
    event->accept();
    // Held down, the key presses once: a message box the click opens takes the repeats.
    if (!event->isAutoRepeat())
      click();
  }
};

class GraphicalButton : public CommandButton {
 public:
  GraphicalButton(const QString& caption, QColor face, QWidget* parent)
      : CommandButton(caption, parent), face_(face) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    const QPalette& colours = palette();
    const bool down = isDown();
    DrawButtonBevel(painter, rect(), colours, down);
    const QRect inside = rect().adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
      QPen dots(colours.color(QPalette::ButtonText), 1, Qt::DotLine);
      painter.setPen(dots);
      painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
  }

 private:
  QColor face_;
};

}  // namespace

QPushButton* MakeCommandButton(const CommandButtonControl& button, double scale, QWidget* parent) {
  const QString caption = QString::fromStdString(button.caption);
  QPushButton* push = button.graphical
                          ? new GraphicalButton(caption, ToQColor(button.backColour), parent)
                          : new CommandButton(caption, parent);
  push->setObjectName(QString::fromStdString(button.id.toString()));
  push->setFont(ToQFont(button.font, scale));
  push->setAutoDefault(false);
  push->setDefault(false);
  if (button.graphical) {
    QPalette palette = push->palette();
    palette.setColor(QPalette::Button, ToQColor(button.backColour));
    push->setPalette(palette);
  }
  push->setGeometry(PixelRect(button.place, scale));
  return push;
}

}  // namespace frame::qt
