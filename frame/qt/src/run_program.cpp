#include "frame/qt/run_program.h"

#include <QApplication>

#include "frame/qt/loaded_form.h"

#ifdef LESSON_HAVE_FONTCONFIG
#include "font_configuration.h"
#include "installed_family.h"
#endif

namespace frame::qt {

int RunProgram(int argc, char** argv, FormDescription description) {
#ifdef LESSON_HAVE_FONTCONFIG
  // Before Qt first asks fontconfig for anything.
  if (PrepareFontConfiguration()) {
    for (const FamilyAlias& alias : BuiltInAliases())
      RememberInstalledFamily(QString::fromStdString(alias.name),
                              QString::fromStdString(alias.family));
  }
#endif
  QApplication app(argc, argv);
  // The program ends when its form is unloaded, not when a message box happens to be the last
  // window left open.
  QApplication::setQuitOnLastWindowClosed(false);
  LoadedForm form(std::move(description));
  if (form.unloaded())
    return 0;  // unloaded by its own Load
  form.onUnload([] { QCoreApplication::exit(0); });
  form.show();
  return QApplication::exec();
}

}  // namespace frame::qt
