#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "frame/core/form_description.h"

namespace frame::qt {

// A frame: opaque in its background colour, an etched border whose top runs through the middle
// of the caption, and the caption near the top-left corner, over the border, on the background.
// The controls in a frame are its children, placed from its outer edge. Each control here is made
// at the window's scale (look/twips.h): 1 as laid out.
class FrameWidget : public QWidget {
 public:
  FrameWidget(const FrameControl& frame, double scale, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString caption_;
  int captionWidth_ = -1;  // in pixels, in the current font; -1 until measured
  QColor backColour_;
  QColor foreColour_;
  int captionIndent_;
};

// A text box: a line edit with the classic sunken border, its text in the described colour, font
// and alignment.
QLineEdit* MakeTextBox(const TextBoxControl& textBox, double scale, QWidget* parent);

// A command button, never the default button. A graphical one is painted by its own code: a face
// of exactly its back colour inside the classic raised bevel two pixels wide (sunken while it is
// pressed), its caption centred, and a dotted focus rectangle while it has the focus.
QPushButton* MakeCommandButton(const CommandButtonControl& button, double scale, QWidget* parent);

}  // namespace frame::qt
