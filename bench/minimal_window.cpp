// The baseline of the start-up and memory benchmarks: an empty window with the client area of
// uptoss's form, built with the same flags and reporting its first paint the same way.
#include <QApplication>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(994, 682);
  frame::qt::InstallFirstPaintProbe(&window);
  window.show();
  return QApplication::exec();
}
