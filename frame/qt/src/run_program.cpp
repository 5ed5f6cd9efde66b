#include "frame/qt/run_program.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "fonts/font_check.h"
#include "fonts/font_setup.h"
#include "frame/qt/loaded_form.h"
#include "platform/window_platform.h"

namespace frame::qt {

namespace {

// One line on the standard error, in Russian and English, after the program's name.
void Say(const char* path, const std::string& line) {
  const char* slash = std::strrchr(path, '/');
  std::fprintf(stderr, "%s: %s\n", slash == nullptr ? path : slash + 1, line.c_str());
}

// The status of a start refused, once said why.
int Refuse(const char* path, const std::string& reason) {
  Say(path, reason);
  return 1;
}

}  // namespace

int RunProgram(int argc, char** argv, FormDescription description) {
  const PreparedPlatform platform = PrepareWindowPlatform();
  if (platform.refusal)
    return Refuse(argv[0], *platform.refusal);
  // Before the window is made: Wayland names it to the desktop by this (its app_id).
  if (!description.window.desktopEntry.empty())
    QGuiApplication::setDesktopFileName(QString::fromStdString(description.window.desktopEntry));
  // The built-in font configuration is used only where it found every face the windows need.
  const bool facesFound = PrepareFonts();
  const double scale = TakeScaleBelowOne();
  auto startGuard = std::make_optional<StartFailureGuard>(argv[0]);
  QApplication app(argc, argv);
  startGuard.reset();
  if (const auto refusal = ScreenRefusal())
    return Refuse(argv[0], *refusal);
  // Asking costs a font of its own (a sixth of a start), so only where the faces are not known.
  if (!facesFound) {
    if (const auto warning = MissingFontWarning())
      Say(argv[0], *warning);
  }
  // The program ends when its form is unloaded, not when a message box happens to be the last
  // window left open.
  QApplication::setQuitOnLastWindowClosed(false);
  LoadedForm form(std::move(description), ShowFailureMessageBox, ShowErrorMessageBox,
                  platform.decoration, scale);
  if (form.unloaded())
    return 0;  // unloaded by its own Load
  form.onUnload([] { QCoreApplication::exit(0); });
  form.show();
  const int status = QApplication::exec();
  EndAfterEventLoop(status);
  return status;
}

}  // namespace frame::qt
