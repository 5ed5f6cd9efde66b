#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "frame/core/form_description.h"
#include "frame/qt/window_decoration.h"
#include "platform/decoration_extents_request.h"
#include "platform/destroyed_window_watch.h"

namespace frame::qt {

// The form's top-level window: a fixed client area in the form's background colour, a title bar
// with the system menu and the close button only, and the stock icon. An empty caption becomes
// a title bar with no text. The close button asks onClose instead of closing by itself; so does
// the window being destroyed by another program. Its decoration is drawn by the window system or,
// where the platform found none that would (PrepareWindowPlatform), by the program
// (ClientSideDecoration).
//
// Its scale (look/twips.h) is how large it is shown against its layout: 1 as laid out, less where
// it is shown smaller.
class FormWindow : public QWidget {
 public:
  FormWindow(const WindowDescription& window, WindowDecoration decoration, double scale);
  ~FormWindow() override;

  double scale() const { return scale_; }
  double clientWidthTwips() const { return clientWidth_; }
  double clientHeightTwips() const { return clientHeight_; }
  // Gives the window its client size at another scale (before its controls are made, which
  // take the same scale).
  void setScale(double scale);
  // The decoration the window has or will have, in logical pixels: once shown, the decoration
  // itself; before, the window manager's answer to our question, or an estimate (WidgetForm).
  QMargins expectedDecoration();

  void onClose(std::function<void()> callback) { onClose_ = std::move(callback); }
  // Shows the window, its title bar empty when its title is.
  void showTitled();
  // The decoration the window manager has said it will draw, asked for when the window was made;
  // nothing where it did not say.
  std::optional<QMargins> requestedDecoration() { return decorationRequest_->answer(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QColor backColour_;
  WindowDecoration decoration_;
  double clientWidth_;  // twips
  double clientHeight_;
  double scale_ = 1;
  std::function<void()> onClose_;
  DestroyedWindowWatch destroyedWatch_;
  std::optional<DecorationExtentsRequest> decorationRequest_;
  // The decoration drawn around the window where the program draws it; the window is its child.
  std::unique_ptr<QWidget> clientSideDecoration_;
};

}  // namespace frame::qt
