#pragma once

#include <QWidget>

namespace frame::qt {

// A window decoration drawn by the program itself, for Wayland compositors that leave title bars to
// their clients (Weston, GNOME): a title bar with the caption and a close button only, and a
// thin border, around the form's window, which becomes its child. Qt's own title bar there offers
// maximise and minimise to every window; this one offers neither, so a fixed-size form can be
// closed but never maximised from its title bar (nor moved: see mousePressEvent). Closing it, from
// the button or from the compositor, closes the form; hiding the form hides it.
class ClientSideDecoration : public QWidget {
 public:
  explicit ClientSideDecoration(QWidget& form);

  static constexpr int kTitleHeight = 24;
  static constexpr int kBorder = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect closeButton() const;

  QWidget& form_;
  bool closePressed_ = false;
};

}  // namespace frame::qt
