// Times a program's start-up to its first paint from outside the process: starts it, watches the X
// server for its top-level window (by _NET_WM_PID) and takes the first DAMAGE event on that window
// after it is mapped, which the server sends once it has drawn the first picture the program
// handed it. Then either ends the program there (SIGTERM, which also makes valgrind write its
// counts) or, with --close, closes its window as the window manager's close button does
// (WM_DELETE_WINDOW) and waits for it to end.
//
//   first_damage [--close] [--timeout SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Prints one line:
//   first_damage_ns=<from just before the start> mapped_ns=<when the window was mapped>
//   vm_hwm_kib=<peak resident size at the first paint> cpu_ns=<user + system time of the whole
//   run> max_rss_kib=<ru_maxrss of the whole run> status=<exit status, or 128 + signal>
// Exits with 0 when the first paint was seen and (with --close) the program ended with status 0.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Windows may vanish between the event that names them and the request about them.
int IgnoreXErrors(Display*, XErrorEvent*) {
  return 0;
}

long StatusKib(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size(), field) == 0)
      return std::strtol(line.c_str() + field.size(), nullptr, 10);
  }
  return -1;
}

long WindowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &left, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1)
      pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

void SendDelete(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

int Usage() {
  std::fprintf(stderr, "usage: first_damage [--close] [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool closeWindow = false;
  double timeout = 60;
  int first = 1;
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--close") == 0) {
      closeWindow = true;
    } else if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc) {
      timeout = std::atof(argv[++first]);
    } else if (std::strcmp(argv[first], "--") == 0) {
      ++first;
      break;
    } else {
      return Usage();
    }
  }
  if (first >= argc)
    return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_damage: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_damage: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const long long started = NowNs();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));  // the program opens its own
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "first_damage: cannot start %s: %s\n", argv[first], std::strerror(errno));
    _exit(127);
  }
  if (child < 0) {
    std::perror("first_damage: fork");
    return 2;
  }

  std::map<Window, bool> mapped;  // the top-level windows watched, and whether they are mapped
  long long mappedAt = -1;
  long long paintedAt = -1;
  long hwmKib = -1;
  Window programWindow = None;
  const long long deadline = started + static_cast<long long>(timeout * 1e9);
  int status = 0;
  bool ended = false;
  while (paintedAt < 0 && !ended) {
    while (XPending(display) > 0 && paintedAt < 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
          !event.xcreatewindow.override_redirect) {
        const Window window = event.xcreatewindow.window;
        XSelectInput(display, window, StructureNotifyMask);
        XDamageCreate(display, window, XDamageReportNonEmpty);
        mapped[window] = false;
      } else if (event.type == MapNotify && mapped.count(event.xmap.window) != 0) {
        if (WindowPid(display, event.xmap.window) == child) {
          mapped[event.xmap.window] = true;
          if (mappedAt < 0)
            mappedAt = NowNs();
        }
      } else if (event.type == damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto found = mapped.find(damage.drawable);
        if (found != mapped.end() && found->second) {
          paintedAt = NowNs();
          hwmKib = StatusKib(child, "VmHWM:");
          programWindow = damage.drawable;
        } else {
          // Drawn before it was mapped, or not the program's: report the next damage again.
          XDamageSubtract(display, damage.damage, None, None);
        }
      }
    }
    if (paintedAt >= 0)
      break;
    if (waitpid(child, &status, WNOHANG) == child) {
      ended = true;
      break;
    }
    const long long left = deadline - NowNs();
    if (left <= 0)
      break;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::min<long long>(left / 1000000 + 1, 50)));
  }

  rusage usage{};
  if (!ended) {
    if (paintedAt >= 0 && closeWindow)
      SendDelete(display, programWindow);
    else
      kill(child, SIGTERM);
    const long long closeDeadline = NowNs() + static_cast<long long>(timeout * 1e9);
    while (wait4(child, &status, WNOHANG, &usage) != child) {
      if (NowNs() > closeDeadline) {
        kill(child, SIGKILL);
        wait4(child, &status, 0, &usage);
        break;
      }
      usleep(2000);
    }
  } else {
    getrusage(RUSAGE_CHILDREN, &usage);
  }
  XCloseDisplay(display);

  const int exitStatus =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  const long long cpuNs =
      (static_cast<long long>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000LL +
      (static_cast<long long>(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000LL;
  std::printf(
      "first_damage_ns=%lld mapped_ns=%lld vm_hwm_kib=%ld cpu_ns=%lld max_rss_kib=%ld "
      "status=%d\n",
      paintedAt < 0 ? -1 : paintedAt - started, mappedAt < 0 ? -1 : mappedAt - started, hwmKib,
      cpuNs, usage.ru_maxrss, exitStatus);
  if (paintedAt < 0) {
    std::fprintf(stderr, "first_damage: %s\n",
                 ended ? "the program ended before its window was painted"
                       : "no paint of the program's window within the time allowed");
    return 1;
  }
  return closeWindow && exitStatus != 0 ? 1 : 0;
}
