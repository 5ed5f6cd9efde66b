#include "form/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

#include "look/qt_conversions.h"
#include "look/twips.h"
#include "platform/client_side_decoration.h"
#include "platform/window_flags.h"

namespace frame::qt {

namespace {

// Where the window manager does not say, its decoration is taken to be this wide at the left, the
// right and the bottom, and this plus the style's title bar height at the top.
constexpr int kEstimatedBorder = 4;

// A title, the system menu and the close button; no minimise or maximise button; and what the
// platform needs beyond that for a window of a fixed size.
Qt::WindowFlags FormWindowFlags() {
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint | FixedSizeWindowFlags();
}

}  // namespace

FormWindow::FormWindow(const WindowDescription& window, WindowDecoration decoration, double scale)
    : QWidget(nullptr, FormWindowFlags()),
      backColour_(ToQColor(window.backColour)),
      decoration_(decoration),
      clientWidth_(window.clientWidth),
      clientHeight_(window.clientHeight),
      destroyedWatch_(*this, [this] {
        if (onClose_)
          onClose_();
      }) {
  setObjectName(QString::fromStdString(window.name));
  setWindowTitle(QString::fromStdString(window.caption));
  if (!window.accessibleName.empty())
    setAccessibleName(QString::fromStdString(window.accessibleName));
  setScale(scale);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (window.startUp == StartUpPosition::Manual) {
    move(PixelsFromTwips(window.designLeft, scale), PixelsFromTwips(window.designTop, scale));
  }
  // Asked now, while the controls are built, so that the answer is there when Load places the
  // window.
  decorationRequest_.emplace(*this);
}

FormWindow::~FormWindow() {
  // The decoration must not delete this window, its child, a second time.
  if (clientSideDecoration_ != nullptr)
    setParent(nullptr);
}

void FormWindow::setScale(double scale) {
  scale_ = scale;
  setFixedSize(PixelsFromTwips(clientWidth_, scale), PixelsFromTwips(clientHeight_, scale));
}

QMargins FormWindow::expectedDecoration() {
  if (isVisible() && windowHandle() != nullptr) {
    const QMargins margins = windowHandle()->frameMargins();
    if (!margins.isNull())
      return margins;
  }
  if (const std::optional<QMargins> requested = requestedDecoration())
    return *requested;
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  return {kEstimatedBorder, kEstimatedBorder + title, kEstimatedBorder, kEstimatedBorder};
}

void FormWindow::showTitled() {
  if (decoration_ == WindowDecoration::ByProgram) {
    if (clientSideDecoration_ == nullptr)
      clientSideDecoration_ = std::make_unique<ClientSideDecoration>(*this);
    show();
    clientSideDecoration_->show();
    return;
  }
  // Qt shows the program's name in place of an empty title, and window managers their own words
  // ("Unnamed Window"); a title bar shows no text for a title of one blank. The widget's own
  // title stays empty; only the native window gets the blank.
  if (windowTitle().isEmpty()) {
    winId();
    windowHandle()->setTitle(QStringLiteral(" "));
  }
  show();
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
