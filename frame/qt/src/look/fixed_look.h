#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace frame::qt {

// The system colours (&H800000xx&) as the windows show them on every desktop, light or dark, on
// every platform: one fixed light scheme, the colours the layouts were drawn against (window
// white, window and button text black, button face #efefef, shadows #9f9f9f and #767676,
// highlight #308cc6). Every role of every group is set, so that no desktop palette shows through.
const QPalette& FixedPalette();
// The system colour number xx of &H800000xx& in the same fixed scheme (FixedSystemColour); grey
// text is black at alpha 128.
QColor FixedSystemQColor(int index);

// The font of a control whose layout leaves it to the platform: Qt's own default, Sans Serif of
// 12 pixels (9 points at 96 DPI), on every desktop whatever font its theme gives applications.
// Every property is its own, so that nothing of the application font shows through.
QFont FixedDefaultFont();

// Gives a built form's window the fixed palette, and the window and every widget in it Qt's
// Fusion style, so that neither the desktop's palette nor the widget style it picks (a platform
// theme's, QT_STYLE_OVERRIDE's) reaches the form. Windows of their own opened over the form (the
// message box, a text box's context menu) keep the desktop's look.
void GiveFixedLook(QWidget& window);

}  // namespace frame::qt
