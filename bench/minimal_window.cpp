// The baseline of the start-up and memory benchmarks: an empty window with the client area of
// uptoss's form, built with the same flags and reporting its first paint the same way.
// With --text it shows one line in the lessons' type as well, which prices what any window with
// text pays before its first paint: fontconfig's set-up, Qt's font database, a FreeType face and
// its glyphs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "first_paint_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(994, 682);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* line = new QLabel(QString::fromUtf8("Закон сохранения энергии"), &window);
    QFont font("Times New Roman");
    font.setPixelSize(24);
    line->setFont(font);
    line->move(24, 24);
  }
  frame::qt::InstallFirstPaintProbe(&window);
  window.show();
  return QApplication::exec();
}
