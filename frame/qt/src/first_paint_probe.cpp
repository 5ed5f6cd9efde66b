#include "first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <chrono>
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
    // steady_clock is CLOCK_MONOTONIC on Linux, the clock the benchmark starts its timer on.
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    std::ofstream report(path_, std::ios::trunc);
    report << "first_paint_ns=" << ns << " vm_hwm_kib=" << StatusKib("VmHWM:")
           << " vm_rss_kib=" << StatusKib("VmRSS:") << "\n";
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
