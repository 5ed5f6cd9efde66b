"""A program started with only a Wayland display, its protocol logged (WAYLAND_DEBUG=1) to a file
and read back: the requests it sent, and the input events it received, which say where the
program has seen the pointer and whether it has the keyboard.

    program = WaylandProgram(binary, weston.client_env, log_path)
    program.wait_for_request("xdg_toplevel.set_app_id")
    program.wait_for_pointer((120, 40), "Start")     # raises InputNotArrived when it is not there
"""

import re
import signal
import subprocess
import time

# A line of the log: "[1234.567]  -> wl_surface@7.commit()" for a request sent,
# "[1234.567] wl_pointer@16.motion(25, 315.00000000, 66.00000000)" for an event received.
_LINE = re.compile(r"\[\s*\d+\.\d+\]\s+(-> )?(\w+)@\d+\.(\w+)\((.*)\)$")
_BUTTON_PRESSED = "1"  # wl_pointer.button's and wl_keyboard.key's state of a press

ARRIVAL_WAIT = 10.0  # seconds: a program slowed by the sanitizers on a loaded machine


class InputNotArrived(AssertionError):
    """The program has not seen the input the test gave it: the pointer is not where the test put
    it, a press or the keys did not reach the window, or the window lacks the keyboard."""


class WaylandProgram:
    def __init__(self, binary, env, log_path):
        env = dict(env, WAYLAND_DEBUG="1", LANG="C.UTF-8")
        self.log_path = log_path
        with open(log_path, "w") as log:
            self.process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                            stderr=log)

    def _messages(self):
        """(sent, interface, message, arguments) for every request and event logged so far."""
        with open(self.log_path, errors="replace") as log:
            return [(bool(m.group(1)), m.group(2), m.group(3), m.group(4))
                    for m in map(_LINE.search, log) if m]

    def requests(self):
        """The requests sent so far, as (interface, request, arguments)."""
        return [(i, r, a) for sent, i, r, a in self._messages() if sent]

    def events(self):
        """The events received so far, as (interface, event, arguments)."""
        return [(i, e, a) for sent, i, e, a in self._messages() if not sent]

    def sent(self, name):
        return [args for interface, request, args in self.requests()
                if f"{interface}.{request}" == name]

    def other_output(self):
        """What the program wrote to its standard error besides the protocol log."""
        with open(self.log_path, errors="replace") as log:
            return [line for line in log if not re.match(r"\[\s*\d+\.\d+\]", line)]

    def wait_for_request(self, name, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.sent(name):
                return True
            if self.process.poll() is not None:
                return False
            time.sleep(0.05)
        return False

    # --- the input the program has seen ------------------------------------------------------
    def window_surface(self):
        """The wl_surface of the program's top-level window (the one given a role by
        xdg_wm_base.get_xdg_surface), as "wl_surface@N"; None before there is one."""
        for args in self.sent("xdg_wm_base.get_xdg_surface"):
            return args.split(", ")[1]
        return None

    def pointer(self):
        """Where the program has seen the pointer in its window, in the surface's coordinates,
        as of the last complete pointer frame: (x, y), or None when it is outside the window."""
        surface = self.window_surface()
        inside, position, framed = False, None, None
        for interface, event, args in self.events():
            if interface != "wl_pointer":
                continue
            fields = args.split(", ")
            if event == "enter":
                inside = fields[1] == surface
                position = (float(fields[2]), float(fields[3]))
            elif event == "leave":
                inside = False
            elif event == "motion":
                position = (float(fields[1]), float(fields[2]))
            elif event == "frame":
                framed = position if inside else None
        return framed

    def presses(self):
        """How many presses of a mouse button the program has received."""
        return sum(1 for interface, event, args in self.events()
                   if interface == "wl_pointer" and event == "button"
                   and args.split(", ")[3] == _BUTTON_PRESSED)

    def key_presses(self):
        return sum(1 for interface, event, args in self.events()
                   if interface == "wl_keyboard" and event == "key"
                   and args.split(", ")[3] == _BUTTON_PRESSED)

    def has_keyboard(self):
        """Whether the program's window holds the keyboard focus (wl_keyboard.enter on it, no
        leave since)."""
        surface, focused = self.window_surface(), False
        for interface, event, args in self.events():
            if interface == "wl_keyboard" and event == "enter":
                focused = args.split(", ")[1] == surface
            elif interface == "wl_keyboard" and event == "leave":
                focused = False
        return focused

    def _wait(self, arrived, seconds):
        deadline = time.monotonic() + seconds
        while not arrived():
            if self.process.poll() is not None or time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def wait_for_pointer(self, expected, what, seconds=ARRIVAL_WAIT):
        """Waits until the program has seen the pointer at expected (x, y) in its window."""
        expected = tuple(float(v) for v in expected)
        if self._wait(lambda: self.pointer() == expected, seconds):
            return
        seen = self.pointer()
        where = ("outside the window" if seen is None
                 else f"at ({seen[0]:g}, {seen[1]:g}) in the window")
        raise InputNotArrived(f"{what}: the pointer is {where}, not at "
                              f"({expected[0]:g}, {expected[1]:g})")

    def wait_for_presses(self, count, what, seconds=ARRIVAL_WAIT):
        """Waits until the program has received count presses of a mouse button in all."""
        if not self._wait(lambda: self.presses() >= count, seconds):
            raise InputNotArrived(f"{what}: {self.presses()} presses reached the window, "
                                  f"not {count}")

    def wait_for_keyboard(self, what, seconds=ARRIVAL_WAIT):
        if not self._wait(self.has_keyboard, seconds):
            raise InputNotArrived(f"{what}: the window does not have the keyboard focus")

    def wait_for_key_presses(self, count, what, seconds=ARRIVAL_WAIT):
        if not self._wait(lambda: self.key_presses() >= count, seconds):
            raise InputNotArrived(f"{what}: {self.key_presses()} key presses reached the window, "
                                  f"not {count}")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
