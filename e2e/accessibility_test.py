"""Both programs as a screen reader meets them, through the real accessibility bus (AT-SPI).

    PYTHONPATH=tools /usr/bin/python3 e2e/accessibility_test.py --lesson NAME=PATH...

For each program: a private X session (Xvfb + openbox), a private D-Bus session bus with the
AT-SPI bus launcher on it, and the real binary with Qt's accessibility bridge switched on. A probe
process then finds the window through pyatspi, finds every input and result box by its Russian
name, types the inputs through the EditableText interface, presses the button through the Action
interface, reads the results and (uptoss) the canvases' descriptions back, and compares them with
the worked cases of the README; it listens for the description changes the program announces.
An overflow in uptoss must leave descriptions of only what was drawn, and its message box must be
found and closed through the bus. Last the probe presses Exit, and the program must end by itself.

Everything started here is stopped again by its process group, whether the checks passed, failed
or raised. Exits 0 when every check passes; prints each failed check and exits 1 otherwise.
Needs Debian's python3-pyatspi (so /usr/bin/python3), at-spi2-core, dbus, xvfb and openbox.
"""

import argparse
import ctypes
import os
import signal
import subprocess
import sys
import time

import arguments
from xsession import XSession

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_CHILD_SUBREAPER = 36
PROBE_TIMEOUT = 120  # seconds for one program's probe, start-up included

# The controls by the names a screen reader says, and what each program shows. Expected texts are
# the README's worked cases under C.UTF-8, where the decimal separator is the point.
UPTOSS = {
    "inputs": {"Text1": "Начальная скорость V0, м/с", "Text4": "Время t, с"},
    "results": {"Text3": "Высота H, м", "Text2": "Скорость V, м/с"},
    "canvases": {"Pic1": "Тело и шкала высоты", "Pic2": "Столбцы энергии"},
    "button": "Пуск",
    "at_start": {"Text1": "20", "Text4": "", "Text3": "", "Text2": "", "Pic1": "", "Pic2": ""},
    "presses": [
        ({"Text4": "1.5"},
         {"Text3": "18.75", "Text2": "5",
          "Pic1": "Тело на высоте 18.75 м",
          "Pic2": "Кинетическая энергия 12.5 Дж/кг, потенциальная 187.5 Дж/кг, полная 200 Дж/кг"}),
        # A second Start replaces both descriptions.
        ({"Text1": "25", "Text4": "2.5"},
         {"Text3": "31.25", "Text2": "0",
          "Pic1": "Тело на высоте 31.25 м",
          "Pic2": "Кинетическая энергия 0 Дж/кг, потенциальная 312.5 Дж/кг, полная 312.5 Дж/кг"}),
        # Ek leaves the single range: both boxes and the height scene are done, no bar is drawn,
        # and neither description keeps anything of the Start before.
        ({"Text1": "1e20", "Text4": ""},
         {"Text3": "0", "Text2": "1E+20", "Pic1": "Тело на высоте 0 м", "Pic2": ""}),
    ],
    # The presses above that end in a failure, reported in a message box.
    "failing": {2},
}
SIDETOSS = {
    "inputs": {"Text1": "Высота h, м", "Text2": "Горизонтальная дальность полета s, м",
               "Text3": "Время полета t, с"},
    "results": {"Text4": "Начальная скорость тела V0, м/с", "Text5": "Конечная скорость тела V, м/с",
                "Text6": "Начальная механическая энергия E0, Дж/кг",
                "Text7": "Конечная механическая энергия E, Дж/кг"},
    "canvases": {},
    "button": "Считать",
    "at_start": {name: "" for name in ("Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                       "Text7")},
    "presses": [
        ({"Text1": "1.2", "Text2": "2", "Text3": "0.5"},
         {"Text4": "4", "Text5": "6.325346", "Text6": "19.76", "Text7": "20.005"}),
        ({"Text1": "1", "Text2": "1", "Text3": "1"},
         {"Text4": "1", "Text5": "9.850888", "Text6": "10.3", "Text7": "48.52"}),
    ],
    "failing": set(),
}
PROGRAMS = {"uptoss": UPTOSS, "sidetoss": SIDETOSS}
EXIT_BUTTON = "Выход"
FAILURE_TITLE = "Ошибка вычисления"  # the message box that reports a numeric failure
FAILURE_BUTTON = "ОК"  # its one button, in Cyrillic letters


# --- the probe: runs inside the program's session, talks to it through pyatspi ------------------


class Checks:
    def __init__(self, program):
        self.program = program
        self.failures = []
        self.count = 0

    def equal(self, what, actual, expected):
        self.count += 1
        if actual != expected:
            self.failures.append(f"{self.program}: {what}: got {actual!r}, expected {expected!r}")
            return False
        return True

    def true(self, what, condition):
        self.count += 1
        if not condition:
            self.failures.append(f"{self.program}: {what}")
        return condition


class Probe:
    """The program's window as pyatspi sees it: its controls by their accessible names."""

    def __init__(self, program, pid, checks):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.program, self.pid, self.checks = program, pid, checks
        self.controls = {}
        self.announced = {}  # control name -> how many description changes it announced

    def listen(self):
        """Listens for description changes from now on. Qt sends only the events a listener has
        registered for, and learns of one from the registry: so this waits until the program is on
        the bus, and the registration returns only once the registry has told the program."""
        self.pyatspi.Registry.registerEventListener(
            self._on_description, "object:property-change:accessible-description")

    def _on_description(self, event):
        # Qt's event names the object, not the new text: a screen reader reads the description
        # from the object when it hears the event, as the checks below do.
        if event.source is not None:
            name = event.source.name
            self.announced[name] = self.announced.get(name, 0) + 1

    def pump(self, seconds, done=lambda: False):
        """Dispatches the bus's messages for up to `seconds`, or until done() holds."""
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if done():
                return True
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.02)

    def application(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def named(self, name):
        """The controls of the program's windows with this name, as they are now."""
        app = self.application()
        found, pending = [], [app] if app is not None else []
        while pending:
            accessible = pending.pop()
            if accessible.name == name:
                found.append(accessible)
            pending.extend(child for child in accessible if child is not None)
        return found

    def find(self, names):
        """Waits for the window and finds each named control in it; False when one is missing."""
        def all_found():
            app = self.application()
            if app is None:
                return False
            self.controls = {}
            pending = [app]
            while pending:
                accessible = pending.pop()
                if accessible.name:
                    self.controls.setdefault(accessible.name, []).append(accessible)
                pending.extend(child for child in accessible if child is not None)
            return all(name in self.controls for name in names)

        self.pump(30, all_found)
        ok = True
        for name in names:
            ok &= self.checks.true(f"a control named {name!r} is on the bus",
                                   name in self.controls)
            if name in self.controls:
                ok &= self.checks.equal(f"controls named {name!r}", len(self.controls[name]), 1)
        return ok

    def control(self, name):
        return self.controls[name][0]

    def text(self, name):
        return self.control(name).queryText().getText(0, -1)

    def type(self, name, text):
        self.control(name).queryEditableText().setTextContents(text)

    def press(self, name):
        action = self.control(name).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.checks.true(f"{name!r} offers the action Press (has {names})", "Press" in names)
        action.doAction(names.index("Press") if "Press" in names else 0)


def probe(program, pid):
    layout = PROGRAMS[program]
    checks = Checks(program)
    bus = Probe(program, pid, checks)
    inputs, results, canvases = layout["inputs"], layout["results"], layout["canvases"]
    boxes = {**inputs, **results}
    if not bus.find([*boxes.values(), *canvases.values(), layout["button"], EXIT_BUTTON]):
        return checks
    bus.listen()

    for control, name in boxes.items():
        checks.equal(f"role of {name!r}", bus.control(name).getRoleName(), "text")
    for name in (layout["button"], EXIT_BUTTON):
        checks.equal(f"role of {name!r}", bus.control(name).getRoleName(), "push button")
    for name in canvases.values():
        checks.equal(f"role of {name!r}", bus.control(name).getRoleName(), "image")

    def shown():
        values = {control: bus.text(name) for control, name in boxes.items()}
        values.update({control: bus.control(name).description
                       for control, name in canvases.items()})
        return values

    checks.equal("at start", shown(), layout["at_start"])

    for number, (typed, expected) in enumerate(layout["presses"]):
        for control, text in typed.items():
            bus.type(inputs[control], text)
            checks.equal(f"{inputs[control]!r} after typing {text!r}", bus.text(inputs[control]),
                         text)
        bus.announced.clear()
        bus.press(layout["button"])
        # The button clicks shortly after the action; the results follow at once.
        bus.pump(15, lambda: all(shown()[c] == v for c, v in expected.items()))
        now = shown()
        what = f"after pressing {layout['button']!r} with {typed}"
        checks.equal(what, {c: now[c] for c in expected}, expected)
        for control, name in canvases.items():
            checks.true(f"{what}: {name!r} announces its new description",
                        bus.pump(5, lambda: bus.announced.get(name, 0) > 0))
        if number in layout["failing"]:
            # The failure is reported in a message box, which a screen reader can read and close.
            reported = bus.pump(10, lambda: bool(bus.named(FAILURE_TITLE)))
            if checks.true(f"{what}: a message box {FAILURE_TITLE!r} reports the failure",
                           reported):
                buttons = [b for b in bus.named(FAILURE_BUTTON)
                           if b.getRoleName() == "push button"]
                if checks.true(f"{what}: the message box has a button {FAILURE_BUTTON!r}",
                               bool(buttons)):
                    bus.controls[FAILURE_BUTTON] = buttons
                    bus.press(FAILURE_BUTTON)
                    checks.true(f"{what}: the message box closes",
                                bus.pump(10, lambda: not bus.named(FAILURE_TITLE)))

    bus.press(EXIT_BUTTON)
    return checks


# --- the sessions: X, the buses and the program, each in a process group of its own ------------


class ProcessGroups:
    """Processes started each in a new process group; stop() ends every group, children too.

    This process becomes the subreaper of its descendants, so that what a leader started (the
    accessibility bus, its registry) is reaped here once it has ended, not left to init.
    """

    def __init__(self):
        self.leaders = []
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def start(self, command, **options):
        process = subprocess.Popen(command, start_new_session=True, **options)
        self.leaders.append(process)
        return process

    def stop(self):
        for process in reversed(self.leaders):
            self._signal(process, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            # Whatever of the group outlived its leader (the accessibility bus, its registry).
            self._signal(process, signal.SIGKILL)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            self._reap(process.pid)
        self.leaders.clear()

    @staticmethod
    def _reap(group):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-group, os.WNOHANG)
            except ChildProcessError:
                return  # none of the group is left
            if pid == 0:
                time.sleep(0.02)

    @staticmethod
    def _signal(process, number):
        try:
            os.killpg(process.pid, number)
        except (ProcessLookupError, PermissionError):
            pass


def wait_for(ready, what, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if ready():
            return
        time.sleep(0.05)
    raise RuntimeError(f"{what} did not come up within {seconds} s")


def has_owner(env, name):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        env=env, capture_output=True, text=True)
    return reply.returncode == 0 and "boolean true" in reply.stdout


def check_program(program, path):
    """One program in its own X session and buses; gives the failed checks and their count."""
    groups = ProcessGroups()
    with XSession() as session:
        try:
            env = dict(session.env)
            for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID", "AT_SPI_BUS_ADDRESS",
                         "LANGUAGE", "QT_ACCESSIBILITY"):
                env.pop(name, None)
            env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")

            session_bus = groups.start(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            address = session_bus.stdout.readline().strip()
            if not address:
                raise RuntimeError("the D-Bus session bus did not start")
            env["DBUS_SESSION_BUS_ADDRESS"] = address

            groups.start([BUS_LAUNCHER, "--launch-immediately"], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for(lambda: has_owner(env, "org.a11y.Bus"), "the AT-SPI bus launcher")

            program_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            running = groups.start([path], env=program_env)

            probe_run = subprocess.run(
                [sys.executable, os.path.abspath(__file__), "--probe", program,
                 "--pid", str(running.pid)],
                env=env, capture_output=True, text=True, timeout=PROBE_TIMEOUT)
            sys.stderr.write(probe_run.stderr)
            failures, count = [], 0
            for line in probe_run.stdout.splitlines():
                if line.startswith("FAIL "):
                    failures.append(line[5:])
                elif line.startswith("CHECKS "):
                    count = int(line[7:])
            if probe_run.returncode not in (0, 1) or count == 0:
                failures.append(f"{program}: the probe ended with status {probe_run.returncode}")

            # Exit was pressed through the bus: the program ends by itself.
            try:
                status = running.wait(timeout=10)
                count += 1
                if status != 0:
                    failures.append(f"{program}: ended with status {status} after Exit")
            except subprocess.TimeoutExpired:
                failures.append(f"{program}: still running 10 s after Exit was pressed")
            return failures, count
        finally:
            groups.stop()


def main():
    parser = arguments.parser(__doc__, lessons="optional")
    parser.add_argument("--probe", choices=sorted(PROGRAMS), help=argparse.SUPPRESS)
    parser.add_argument("--pid", type=int, help=argparse.SUPPRESS)
    args = arguments.parse(parser)

    if args.probe:
        checks = probe(args.probe, args.pid)
        for failure in checks.failures:
            print("FAIL " + failure)
        print(f"CHECKS {checks.count}")
        return 1 if checks.failures else 0

    if not args.lessons:
        parser.error("no lesson given: --lesson NAME=PATH, once for each lesson")
    failures, count = [], 0
    for program, path in args.lessons.items():
        if program not in PROGRAMS:
            failures.append(f"{program}: this script has no accessibility checks of it")
            count += 1
            continue
        try:
            program_failures, program_count = check_program(program, os.path.abspath(path))
        except Exception as error:  # a session that did not come up is a failed check too
            program_failures, program_count = [f"{program}: {error}"], 1
        failures += program_failures
        count += program_count
    for failure in failures:
        print("FAIL " + failure)
    print(f"{count - len(failures)} of {count} accessibility checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
