"""A private X session for tests and benchmarks: Xvfb on a free display with openbox on it.

    with XSession(width=1280, height=1024) as session:
        subprocess.run([...], env=session.env)

Everything started here is stopped again by its process id when the block ends, whether the
checks inside it passed, failed or raised. Xvfb picks the display itself (-displayfd), so several
sessions can run at the same time.
"""

import os
import shutil
import subprocess
import time

from private_session import PrivateSession


class XSessionError(RuntimeError):
    pass


class XSession(PrivateSession):
    def __init__(self, width=1280, height=1024, depth=24, window_manager=True, dpi=96):
        super().__init__()
        self.width, self.height, self.depth = width, height, depth
        self.window_manager = window_manager
        self.dpi = dpi
        self.display = None
        self.env = None

    def _start(self):
        read_end, write_end = os.pipe()
        self.started(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.width}x{self.height}x{self.depth}", "-dpi", str(self.dpi),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as display_pipe:
            number = display_pipe.readline().strip()
        if not number:
            raise XSessionError("Xvfb did not start")
        self.display = ":" + number

        # A home and runtime folder of our own: no settings of the user's desktop leak in.
        self.env = self.private_environment(os.environ, "xsession-")
        self.env["DISPLAY"] = self.display

        self._wait_for(lambda: self._run_quietly(["xprop", "-root", "_XKB_RULES_NAMES"]),
                       "the X server")
        # The first key that xdotool sends comes from the server's XTest keyboard, and makes the
        # server hand that device's keymap to the core keyboard, which tells every client that
        # the mapping changed. openbox then drops its key bindings' grabs and takes them again: a
        # key pressed meanwhile (the F4 of the first Alt+F4, on a busy machine) goes past it to
        # the program. One harmless key before openbox starts has that happen beforehand.
        if shutil.which("xdotool"):
            self._run_quietly(["xdotool", "key", "shift"])
        if self.window_manager:
            # openbox announces itself on the root window before it is ready to manage windows,
            # and a window mapped in that moment stays unmapped for good; the command given to
            # --startup runs once it is ready.
            ready = os.path.join(self.folder, "openbox-ready")
            self.started(subprocess.Popen(
                ["openbox", "--sm-disable", "--startup", f"touch {ready}"], env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self._wait_for(lambda: os.path.exists(ready), "openbox")

    def _run_quietly(self, command):
        return subprocess.run(command, env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    def _wait_for(self, ready, what, seconds=10.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for process in self._processes:
                if process.poll() is not None:
                    raise XSessionError(f"{what}: a process of the session ended early")
            if ready():
                return
            time.sleep(0.05)
        raise XSessionError(f"{what} did not come up within {seconds} s")
