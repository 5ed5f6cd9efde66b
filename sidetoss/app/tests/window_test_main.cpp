#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <string>

// The window tests need a QApplication, on the offscreen platform unless told otherwise, and a
// runtime directory of their own that only this user may enter (mkdtemp makes it 0700).
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string runtimeDir = "/tmp/sidetoss-window-tests-XXXXXX";
  if (mkdtemp(runtimeDir.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);

  int status = 0;
  {
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  rmdir(runtimeDir.c_str());
  return status;
}
