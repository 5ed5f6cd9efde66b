#include "form_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "look.h"

namespace frame::qt {

FormWindow::FormWindow(const WindowDescription& window)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      backColour_(ToQColor(window.backColour)) {
  setObjectName("Form1");
  // Qt shows the program's name in place of an empty title, and window managers their own words
  // ("Unnamed Window"); a title of one blank is what shows as no text at all.
  setWindowTitle(window.caption.empty() ? QStringLiteral(" ")
                                        : QString::fromStdString(window.caption));
  setFixedSize(PixelsFromTwips(window.clientWidth), PixelsFromTwips(window.clientHeight));
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (window.startUp == StartUpPosition::Manual) {
    move(PixelsFromTwips(window.designLeft), PixelsFromTwips(window.designTop));
  }
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), backColour_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClose_)
    onClose_();
}

}  // namespace frame::qt
