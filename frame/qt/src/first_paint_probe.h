#pragma once

class QWidget;

namespace frame::qt {

// For measuring start-up: with LESSON_FIRST_PAINT_REPORT set to a file path (e.g. /dev/fd/3), the
// first time the window has been painted and the X server has the picture, one line
//   first_paint_ns=<CLOCK_MONOTONIC in ns> vm_hwm_kib=<peak resident size> vm_rss_kib=<resident>
// is written to that file and the event loop ends with status 0. Without the variable it does
// nothing at all.
void InstallFirstPaintProbe(QWidget* window);

}  // namespace frame::qt
