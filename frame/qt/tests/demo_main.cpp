// Shows the test form, for looking at it on a real display: `frame_qt_demo` runs it until it is
// closed (--untitled: with an empty title); `frame_qt_demo out.png` saves what it shows after a
// drawing on Pic1 and exits.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <string>

#include "frame/qt/loaded_form.h"
#include "test_form.h"

namespace {

void Draw(frame::Form& form) {
  frame::Canvas& canvas = form.canvas({"Pic1"});
  canvas.Cls();
  canvas.Scale(-1, -5, 15, 30);
  canvas.Line(0.5f, 25, 15, 25, 0x000000u);
  canvas.Line(0.5f, -5, 0.5f, 33, 0x000000u);
  for (int i = 0; i <= 25; i += 5) {
    canvas.PSet(-1, static_cast<float>(i - 3), 0x00C0FFFFu);
    canvas.Print(" " + std::to_string(25 - i) + " ");
  }
  canvas.FilledBox(7, 23, 1, 2, 0x000000FFu);
  canvas.Line(9, 0, 14, 20, 0x00FF0000u);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  frame::FormDescription description =
      frame::qt::testing::TestForm(std::make_shared<frame::qt::testing::HandlerLog>());
  description.clicks.at(0).handler = Draw;
  if (argc > 1 && std::string(argv[1]) == "--untitled") {
    description.window.caption.clear();
    --argc;
    ++argv;
  }
  frame::qt::LoadedForm loaded(std::move(description));
  if (argc > 1) {
    Draw(loaded.form());
    loaded.show();
    return frame::qt::GrabPixels(loaded.window()).save(argv[1]) ? 0 : 1;
  }
  loaded.onUnload([] { QCoreApplication::exit(0); });
  // The outer size as Load sees it, and once the window manager has decorated the window.
  const auto report = [&loaded](const char* when) {
    std::fprintf(stderr, "%s: %g x %g twips\n", when, static_cast<double>(loaded.form().width()),
                 static_cast<double>(loaded.form().height()));
  };
  report("before show");
  loaded.show();
  QTimer::singleShot(1000, [report] { report("shown"); });
  return QApplication::exec();
}
