#include "response_bench.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "frame/qt/loaded_form.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC

// Notes which of the watched widgets have received a paint event since the last reset.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::vector<QWidget*> widgets) : widgets_(std::move(widgets)) {
    for (QWidget* widget : widgets_)
      widget->installEventFilter(this);
  }
  void reset() { painted_.clear(); }
  bool allPainted() const { return painted_.size() == widgets_.size(); }

  // Runs the event loop until every watched widget has been painted; false after the timeout.
  bool wait(std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!allPainted()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      if (Clock::now() > deadline)
        return false;
    }
    QGuiApplication::sync();  // one round trip: the server has what was sent
    return true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted_.insert(watched);
    return QObject::eventFilter(watched, event);
  }

 private:
  std::vector<QWidget*> widgets_;
  std::set<QObject*> painted_;
};

long PeakResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

int IntOption(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0)
      return std::atoi(argv[i + 1]);
  }
  return fallback;
}

}  // namespace

int RunResponseBench(int argc, char** argv, ResponseBench bench) {
  const int clicks = IntOption(argc, argv, "--clicks", 1000);
  const int warmup = IntOption(argc, argv, "--warmup", 20);
  QApplication app(argc, argv);
  int failures = 0;
  frame::qt::LoadedForm form(
      std::move(bench.description), [&](QWidget*, const frame::NumericFailure&) { ++failures; },
      [&](QWidget*, const std::string&) { ++failures; });
  form.show();
  QApplication::setActiveWindow(form.window());
  if (!QTest::qWaitForWindowExposed(form.window(), 20000)) {
    std::fprintf(stderr, "the window was not exposed within 20 s\n");
    return 1;
  }

  std::vector<QWidget*> repainted;
  for (const frame::ControlId& id : bench.repainted) {
    QWidget* area = form.drawingArea(id);
    repainted.push_back(area != nullptr ? area : form.widget(id));
  }
  QWidget* button = form.widget(bench.button);
  std::vector<std::vector<std::pair<QLineEdit*, QString>>> inputs;
  for (const Inputs& set : bench.inputs) {
    inputs.emplace_back();
    for (const auto& [id, text] : set)
      inputs.back().emplace_back(qobject_cast<QLineEdit*>(form.widget(id)),
                                 QString::fromStdString(text));
  }
  PaintWatch results(repainted);

  // Filled in before the first press: a reserved but untouched vector would take its pages one
  // by one as samples are written, and the resident size would grow by 8 bytes a press.
  std::vector<long long> samples(static_cast<std::size_t>(clicks));
  long peakAfterFirst = -1;
  for (int i = 0; i < warmup + clicks; ++i) {
    // Type the inputs and let their boxes repaint before the clock starts.
    std::vector<QWidget*> typed;
    for (const auto& [box, text] : inputs[static_cast<std::size_t>(i) % inputs.size()]) {
      if (box->text() != text)
        typed.push_back(box);
      box->setText(text);
    }
    PaintWatch typing(typed);
    typing.wait(std::chrono::milliseconds(200));

    results.reset();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    if (!results.wait(std::chrono::seconds(2))) {
      std::fprintf(stderr, "press %d was not repainted within 2 s\n", i);
      return 1;
    }
    const Clock::time_point end = Clock::now();
    if (i == 0)
      peakAfterFirst = PeakResidentKib();
    if (i >= warmup)
      samples[static_cast<std::size_t>(i - warmup)] =
          std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
  }

  std::printf(
      "{\"qt_version\": \"%s\", \"failures\": %d, \"vm_hwm_kib_first_click\": %ld, "
      "\"vm_hwm_kib_end\": %ld, \"samples_ns\": [",
      qVersion(), failures, peakAfterFirst, PeakResidentKib());
  for (std::size_t i = 0; i < samples.size(); ++i)
    std::printf("%s%lld", i == 0 ? "" : ", ", samples[i]);
  std::printf("]}\n");
  return 0;
}

}  // namespace bench
