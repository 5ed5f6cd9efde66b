#include "first_paint_probe.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <string>

namespace frame::qt {

namespace {

constexpr const char* kReportVariable = "LESSON_FIRST_PAINT_REPORT";

// A "VmHWM:" or "VmRSS:" line of /proc/self/status, in KiB; -1 when there is none.
long StatusKib(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size(), field) == 0)
      return std::strtol(line.c_str() + field.size(), nullptr, 10);
  }
  return -1;
}

class FirstPaintProbe : public QObject {
 public:
  FirstPaintProbe(QWidget* window, std::string path) : QObject(window), path_(std::move(path)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The window's own paint comes first; its children are painted and the whole picture is
      // handed to the X server in the same pass. Report once that pass has ended.
      QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void report() {
    QGuiApplication::sync();  // one round trip: the server has drawn what was sent
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const std::string line = "first_paint_ns=" + std::to_string(ns) +
                             " vm_hwm_kib=" + std::to_string(StatusKib("VmHWM:")) +
                             " vm_rss_kib=" + std::to_string(StatusKib("VmRSS:")) + "\n";
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
      close(fd);
    }
    QCoreApplication::exit(0);
  }

  std::string path_;
  bool seen_ = false;
};

}  // namespace

void InstallFirstPaintProbe(QWidget* window) {
  const char* path = std::getenv(kReportVariable);
  if (path == nullptr || *path == '\0')
    return;
  new FirstPaintProbe(window, path);  // owned by the window
}

}  // namespace frame::qt
