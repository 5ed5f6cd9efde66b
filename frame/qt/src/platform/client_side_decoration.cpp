#include "platform/client_side_decoration.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "look/pixel_borders.h"

namespace frame::qt {

namespace {

// An active title bar in the standard colours: navy with white text.
const QColor kTitleColour(0, 0, 128);
const QColor kTitleTextColour(255, 255, 255);

}  // namespace

ClientSideDecoration::ClientSideDecoration(QWidget& form)
    : QWidget(nullptr, Qt::Window), form_(form) {
  setObjectName(form.objectName() + QStringLiteral("Decoration"));
  setWindowTitle(form.windowTitle().isEmpty() ? QStringLiteral(" ") : form.windowTitle());
  setAccessibleName(form.accessibleName().isEmpty() ? form.windowTitle() : form.accessibleName());
  const QSize client = form.size();
  setFixedSize(client.width() + 2 * kBorder, client.height() + kTitleHeight + kBorder);
  form.setParent(this);  // now a child widget
  form.move(kBorder, kTitleHeight);
  form.installEventFilter(this);
  QFont caption = font();
  caption.setBold(true);
  setFont(caption);
}

QRect ClientSideDecoration::closeButton() const {
  const int side = kTitleHeight - 6;
  return {width() - kBorder - 2 - side, 3, side, side};
}

void ClientSideDecoration::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  painter.fillRect(QRect(kBorder, kBorder, width() - 2 * kBorder, kTitleHeight - kBorder - 1),
                   kTitleColour);
  painter.setPen(kTitleTextColour);
  painter.drawText(
      QRect(kBorder + 4, kBorder, closeButton().left() - kBorder - 8, kTitleHeight - kBorder - 1),
      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, form_.windowTitle());
  // The close button: a raised grey face with a cross.
  const QRect button = closeButton();
  const QPalette& colours = palette();
  painter.fillRect(button, colours.color(QPalette::Button));
  DrawButtonBevel(painter, button, colours, closePressed_);
  QPen cross(colours.color(QPalette::ButtonText), 2);
  painter.setPen(cross);
  const QRect inside = button.adjusted(5, 5, -6, -6);
  painter.drawLine(inside.topLeft(), inside.bottomRight());
  painter.drawLine(inside.topRight(), inside.bottomLeft());
}

void ClientSideDecoration::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton)
    return;
  if (closeButton().contains(event->position().toPoint())) {
    closePressed_ = true;
    update(closeButton());
  }
  // No move from the title bar: once Qt hands a drag to the compositor (startSystemMove), the
  // release often never reaches the window, and later clicks went to the title bar instead of the
  // form's buttons. The compositor's own move (Super and drag on Weston and GNOME) still works.
}

void ClientSideDecoration::mouseReleaseEvent(QMouseEvent* event) {
  if (!closePressed_)
    return;
  closePressed_ = false;
  update(closeButton());
  if (closeButton().contains(event->position().toPoint()))
    form_.close();
}

void ClientSideDecoration::closeEvent(QCloseEvent* event) {
  // The form decides (it asks the program); the decoration goes when the form is hidden.
  event->ignore();
  form_.close();
}

bool ClientSideDecoration::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::Hide)
    hide();
  return QWidget::eventFilter(watched, event);
}

}  // namespace frame::qt
