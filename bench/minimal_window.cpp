// The baseline of the start-up and memory benchmarks: an empty window with the client area of
// uptoss's form, built with the same flags. bench/first_damage times its first paint from outside.
// With --text it shows one line in the lessons' type as well, through the system's whole font
// configuration, which prices what any stock window with text pays before its first paint:
// fontconfig's set-up, Qt's font database, a FreeType face and its glyphs.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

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
  window.show();
  return QApplication::exec();
}
