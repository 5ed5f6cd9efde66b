// The widget tests' main: a QApplication on the offscreen platform (unless told otherwise) with a
// screen of known size, and a private runtime directory so that nothing is shared with a desktop
// session.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG, 0);
  std::string runtimeDir;
  if (getenv("XDG_RUNTIME_DIR") == nullptr) {
    char pattern[] = "/tmp/frame-qt-tests-XXXXXX";
    if (mkdtemp(pattern) != nullptr) {  // made with mode 0700
      runtimeDir = pattern;
      setenv("XDG_RUNTIME_DIR", pattern, 1);
    }
  }
  int status = 0;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  if (!runtimeDir.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir, ignored);
  }
  return status;
}
