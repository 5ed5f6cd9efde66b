/*
 * Covers the points around a Qt start and end where the window system can get in the way: a fatal
 * message while starting, a screen too shallow to paint on, the Wayland teardown, and a scale
 * factor below one. The guard swaps Qt's message handler for its own and puts the old one back
 * when destroyed. A Qt handler is a plain function without user data, so the two share file-level
 * variables, which hold the state of one guard at a time.
 */
#include "platform/window_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace frame::qt {

namespace {

// Qt cannot paint with fewer bits of colour (an 8-bit X screen gives it no paint engine).
constexpr int kLeastColourDepth = 16;

}  // namespace

std::optional<std::string> ScreenRefusal() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return "не удалось открыть окно: нет экрана / cannot open a window: no screen";
  const int depth = screen->depth();
  if (depth >= kLeastColourDepth)
    return std::nullopt;
  const std::string bits = std::to_string(depth);
  return "экран показывает " + bits + " бит цвета, нужно не меньше 16 / the screen shows " + bits +
         " bits of colour, at least 16 are needed";
}

namespace {

// Only the pointer is kept, so the path must outlive the guard; argv[0] does.
const char* guardedProgram = nullptr;
QtMessageHandler handlerBeforeGuard = nullptr;

void EndStartOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (handlerBeforeGuard != nullptr)
    handlerBeforeGuard(type, context, message);
  if (type != QtFatalMsg)
    return;
  const char* slash = std::strrchr(guardedProgram, '/');
  std::fprintf(stderr,
               "%s: не удалось открыть окно: Qt не смог запустить оконную систему (см. выше) / "
               "cannot open a window: Qt could not start its window system (see above)\n",
               slash == nullptr ? guardedProgram : slash + 1);
  std::fflush(stderr);
  // Returning from a fatal message would let Qt abort. _Exit also skips static destructors and
  // exit handlers, and need not flush streams, hence the flush before it.
  std::_Exit(1);
}

}  // namespace

StartFailureGuard::StartFailureGuard(const char* programPath) {
  guardedProgram = programPath;
  handlerBeforeGuard = qInstallMessageHandler(EndStartOnFatal);
}

StartFailureGuard::~StartFailureGuard() {
  qInstallMessageHandler(handlerBeforeGuard);
  handlerBeforeGuard = nullptr;
}

void EndAfterEventLoop(int status) {
  if (QGuiApplication::platformName() != QLatin1String("wayland"))
    return;
  std::fflush(nullptr);
  std::_Exit(status);
}

double TakeScaleBelowOne() {
  // Read as Qt reads it.
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  // Unset or unreadable text leaves ok false, and NaN fails both comparisons: 0.75 is taken, while
  // 1.5 stays in the environment for Qt.
  if (!ok || !(factor > 0 && factor < 1))
    return 1;
  // Left in place, the factor would be applied by Qt as well as by the caller.
  qunsetenv("QT_SCALE_FACTOR");
  return factor;
}

}  // namespace frame::qt
