#include "frame/qt/run_program.h"

#include <QApplication>

namespace frame::qt {

int RunProgram(int argc, char** argv, FormDescription) {  // placeholder
  QApplication app(argc, argv);
  return 0;
}

}  // namespace frame::qt
