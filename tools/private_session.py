"""What every private display session of the tests shares (the X server's, xsession.py; Weston's,
e2e/weston_session.py): a folder of its own with the home's settings, cache and runtime folders
in it, an environment without the user's desktop session in it, and the processes it started,
each stopped by its process id when the block ends, whether the checks inside it passed, failed
or raised.

    class MySession(PrivateSession):
        def _start(self):
            env = self.private_environment(os.environ, "mysession-")
            self.started(subprocess.Popen([...], env=env))
"""

import os
import subprocess
import tempfile

# What names the user's own desktop session, or tells Qt how to show the programs: none of it may
# reach a program started in a private session.
DESKTOP_VARIABLES = ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_WAYLAND_DECORATION",
                     "QT_WAYLAND_DISABLE_WINDOWDECORATION", "XDG_SESSION_TYPE", "SESSION_MANAGER")


class PrivateSession:
    """A context manager: _start() in __enter__ (and stop() if it fails), stop() in __exit__."""

    def __init__(self):
        self.folder = None  # the session's private folder, while it runs
        self._processes = []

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
        raise NotImplementedError

    def private_environment(self, base, prefix):
        """base without the desktop's variables, with settings, cache and runtime folders in a
        new private folder (named with prefix)."""
        self._folder = tempfile.TemporaryDirectory(prefix=prefix)
        self.folder = self._folder.name
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = {name: value for name, value in base.items() if name not in DESKTOP_VARIABLES}
        env.update(XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        return env

    def started(self, process):
        """Takes process into the session: it is stopped with it, after those started later."""
        self._processes.append(process)
        return process

    def stop(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        self.stopped()
        if self.folder is not None:
            self._folder.cleanup()
            self.folder = None

    def stopped(self):
        """What a session does once its processes have ended, before its folder goes."""
