"""A private Weston compositor for tests, on a socket and runtime folder of its own:

    with WestonSession() as weston:                 # headless: no screen, no input
        subprocess.run([...], env=weston.client_env)
    with XSession(1600, 1200, window_manager=False) as x, WestonSession(x_session=x) as weston:
        ...                                         # Weston's output is a window of that X server,
                                                    # so xdotool's keys and clicks reach it

On an X server Weston's window lies at the top-left corner of a larger screen, and the X pointer
is put outside it before Weston starts: Weston takes the pointer's position from the X server only
when the pointer enters its window (EnterNotify) and follows each later motion by its difference
from the one before. The first move into the window gives Weston the exact position, and every
later one stays exact. A pointer that was already inside when the window appeared would leave
Weston's pointer off by an unknown amount for good.

The clients' environment names no X display: a program started in it finds Wayland only.
Weston and its helpers are stopped by process id when the block ends.
"""

import os
import re
import subprocess
import tempfile
import time

from private_session import PrivateSession

SOCKET = "wayland-test"


class WestonError(RuntimeError):
    pass


class WestonSession(PrivateSession):
    def __init__(self, width=1280, height=1024, x_session=None):
        super().__init__()
        self.width, self.height = width, height
        self.x_session = x_session
        self.pointer_outside = None
        self.client_env = None
        self._log = None

    def _start(self):
        env = self.private_environment(self.x_session.env if self.x_session else os.environ,
                                       "weston-")
        runtime = env["XDG_RUNTIME_DIR"]
        backend = "x11-backend.so" if self.x_session else "headless-backend.so"
        if not self.x_session:
            env.pop("DISPLAY", None)
        # The pixman renderer draws the output (headless draws nothing without it), so that it
        # can be read back; --debug offers the screenshot protocol.
        # No input method: Weston's on-screen keyboard would come up when a text box takes the
        # focus and cover the lower part of the window, the Exit button included.
        # No panel: its launchers would start programs on a stray click, and nothing checked
        # needs it. No fade-in of the desktop, no screen lock.
        config = os.path.join(self.folder, "weston.ini")
        with open(config, "w") as out:
            out.write("[core]\nidle-time=0\n\n[input-method]\npath=\n\n"
                      "[shell]\npanel-position=none\nstartup-animation=none\nlocking=false\n")
        if self.x_session:
            self._put_pointer_outside()
        self._log = open(os.path.join(self.folder, "weston.log"), "w")
        # Weston's shell and keyboard helpers are its children, in its own session: they end
        # with it.
        self._weston = self.started(subprocess.Popen(
            ["weston", f"--config={config}", f"--backend={backend}", "--use-pixman",
             f"--socket={SOCKET}", f"--width={self.width}", f"--height={self.height}",
             "--idle-time=0", "--debug"],
            env=env, stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True))
        self.client_env = dict(env)
        self.client_env.pop("DISPLAY", None)
        self.client_env["WAYLAND_DISPLAY"] = SOCKET
        socket = os.path.join(runtime, SOCKET)
        deadline = time.monotonic() + 15
        while not os.path.exists(socket):
            if self._weston.poll() is not None or time.monotonic() > deadline:
                raise WestonError("Weston did not start: " + self.log())
            time.sleep(0.05)
        time.sleep(0.5)  # the desktop shell comes up
        if self.x_session:
            self._check_window_and_pointer()

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.x_session.env, check=True,
                              capture_output=True, text=True, timeout=30).stdout

    def _put_pointer_outside(self):
        x = self.x_session
        if x.width <= self.width or x.height <= self.height:
            raise WestonError(f"the X screen ({x.width} x {x.height}) leaves no room outside "
                              f"Weston's window ({self.width} x {self.height}) for the pointer")
        self.pointer_outside = (x.width - 1, x.height - 1)
        self._xdotool("mousemove", *map(str, self.pointer_outside))

    def _check_window_and_pointer(self):
        """Weston's window is at the screen's top-left corner, of the output's size, and the X
        pointer is still outside it."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.x_session.env,
                              check=True, capture_output=True, text=True, timeout=30).stdout
        found = re.findall(r'"Weston Compositor[^"]*".*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s', tree)
        expected = (str(self.width), str(self.height), "0", "0")
        if found != [expected]:
            raise WestonError(f"Weston's windows (width, height, left, top) are {found}, "
                              f"not one at {expected}:\n{tree}")
        location = dict(re.findall(r"(\w+)=(\d+)", self._xdotool("getmouselocation", "--shell")))
        pointer = (int(location["X"]), int(location["Y"]))
        if pointer[0] < self.width and pointer[1] < self.height:
            raise WestonError(f"the X pointer is at {pointer} in Weston's window when it has just "
                              f"appeared, not at {self.pointer_outside} outside it")

    def log(self):
        with open(os.path.join(self.folder, "weston.log")) as log:
            return log.read()

    def screenshot_png(self):
        """The whole output as PNG bytes, through weston-screenshooter."""
        folder = tempfile.mkdtemp(dir=self.folder)
        subprocess.run(["weston-screenshooter"], env=self.client_env, cwd=folder, timeout=20,
                       check=True, capture_output=True)
        names = os.listdir(folder)
        if len(names) != 1:
            raise WestonError(f"weston-screenshooter wrote {names}")
        with open(os.path.join(folder, names[0]), "rb") as png:
            return png.read()

    def stopped(self):
        if self._log is not None:
            self._log.close()
            self._log = None
