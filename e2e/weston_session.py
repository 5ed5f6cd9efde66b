"""A private Weston compositor for tests, on a socket and runtime folder of its own:

    with WestonSession() as weston:                 # headless: no screen, no input
        subprocess.run([...], env=weston.client_env)
    with XSession(window_manager=False) as x, WestonSession(x_session=x) as weston:
        ...                                         # Weston's output is a window of that X server,
                                                    # so xdotool's keys and clicks reach it

The clients' environment names no X display: a program started in it finds Wayland only.
Weston and its helpers are stopped by process id when the block ends.
"""

import os
import subprocess
import tempfile
import time

SOCKET = "wayland-test"


class WestonError(RuntimeError):
    pass


class WestonSession:
    def __init__(self, width=1280, height=1024, x_session=None):
        self.width, self.height = width, height
        self.x_session = x_session
        self.client_env = None
        self._weston = None
        self._folder = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def _start(self):
        self._folder = tempfile.TemporaryDirectory(prefix="weston-")
        runtime = os.path.join(self._folder.name, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(self.x_session.env if self.x_session else os.environ)
        for name in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                     "XDG_SESSION_TYPE", "SESSION_MANAGER", "QT_WAYLAND_DECORATION",
                     "QT_WAYLAND_DISABLE_WINDOWDECORATION"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self._folder.name, "config"),
                   XDG_CACHE_HOME=os.path.join(self._folder.name, "cache"))
        backend = "x11-backend.so" if self.x_session else "headless-backend.so"
        if not self.x_session:
            env.pop("DISPLAY", None)
        # The pixman renderer draws the output (headless draws nothing without it), so that it
        # can be read back; --debug offers the screenshot protocol.
        # No input method: Weston's on-screen keyboard would come up when a text box takes the
        # focus and cover the lower part of the window, the Exit button included.
        config = os.path.join(self._folder.name, "weston.ini")
        with open(config, "w") as out:
            out.write("[core]\nidle-time=0\n\n[input-method]\npath=\n")
        self._log = open(os.path.join(self._folder.name, "weston.log"), "w")
        self._weston = subprocess.Popen(
            ["weston", f"--config={config}", f"--backend={backend}", "--use-pixman",
             f"--socket={SOCKET}", f"--width={self.width}", f"--height={self.height}",
             "--idle-time=0", "--debug"],
            env=env, stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True)
        self.client_env = dict(env)
        self.client_env.pop("DISPLAY", None)
        self.client_env["WAYLAND_DISPLAY"] = SOCKET
        socket = os.path.join(runtime, SOCKET)
        deadline = time.monotonic() + 15
        while not os.path.exists(socket):
            if self._weston.poll() is not None or time.monotonic() > deadline:
                raise WestonError("Weston did not start: " + self.log())
            time.sleep(0.05)
        time.sleep(0.5)  # the desktop shell's panel comes up

    def log(self):
        with open(os.path.join(self._folder.name, "weston.log")) as log:
            return log.read()

    def screenshot_png(self):
        """The whole output as PNG bytes, through weston-screenshooter."""
        folder = tempfile.mkdtemp(dir=self._folder.name)
        subprocess.run(["weston-screenshooter"], env=self.client_env, cwd=folder, timeout=20,
                       check=True, capture_output=True)
        names = os.listdir(folder)
        if len(names) != 1:
            raise WestonError(f"weston-screenshooter wrote {names}")
        with open(os.path.join(folder, names[0]), "rb") as png:
            return png.read()

    def stop(self):
        if self._weston is not None and self._weston.poll() is None:
            # Weston's shell and keyboard helpers are its children, in its own session: they end
            # with it.
            self._weston.terminate()
            try:
                self._weston.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self._weston.kill()
                self._weston.wait()
        self._weston = None
        if self._folder is not None:
            self._log.close()
            self._folder.cleanup()
            self._folder = None
