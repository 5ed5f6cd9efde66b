"""Driving a real program in an X session as a user would: the keyboard and the mouse through
xdotool (XTEST), the window's properties through xprop and xwininfo, the clipboard through
xclip, and the screen through xwd (xwd_image)."""

import re
import signal
import subprocess
import time

from xwd_image import grab_window


class CheckFailed(AssertionError):
    pass


class Program:
    """One running program and its top-level window."""

    def __init__(self, session, binary, lang):
        """binary: the program's path, or a command that starts it (such as ["wine", path])."""
        self.session = session
        self.env = dict(session.env)
        for name in list(self.env):
            if name.startswith("LC_") or name == "LANGUAGE":
                del self.env[name]
        self.env["LANG"] = lang
        command = [binary] if isinstance(binary, str) else list(binary)
        self.process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.window = self._wait_for_window()

    def _wait_for_window(self, seconds=20.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise CheckFailed(f"the program ended at start with status {self.process.returncode}: "
                                  f"{self.process.stderr.read().decode(errors='replace')}")
            found = self.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid),
                                 check=False)
            ids = found.split()
            if ids:
                time.sleep(0.3)  # let the first paint and the window manager's placement settle
                return ids[0]
            time.sleep(0.05)
        raise CheckFailed("no window appeared")

    # --- running the tools -------------------------------------------------------------------
    def run(self, *command, check=True, input_text=None):
        result = subprocess.run(command, env=self.session.env, capture_output=True, text=True,
                                input=input_text, timeout=30)
        if check and result.returncode != 0:
            raise CheckFailed(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check)

    # --- the window ----------------------------------------------------------------------------
    def title(self, window=None):
        out = self.run("xprop", "-id", window or self.window, "-notype", "_NET_WM_NAME")
        match = re.search(r'= "(.*)"', out)
        return match.group(1) if match else None

    def property_numbers(self, name, window=None):
        out = self.run("xprop", "-id", window or self.window, name)
        if "=" not in out:
            return None
        return [int(part, 0) for part in out.split("=", 1)[1].replace(" ", "").split(",")]

    def normal_hints(self):
        out = self.run("xprop", "-id", self.window, "WM_NORMAL_HINTS")
        hints = {}
        for key in ("minimum size", "maximum size"):
            match = re.search(key + r": (\d+) by (\d+)", out)
            hints[key] = (int(match.group(1)), int(match.group(2))) if match else None
        return hints

    def geometry(self, window=None):
        """The client area's (left, top, width, height) on the screen."""
        out = self.run("xwininfo", "-id", window or self.window)
        value = {key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def decoration_extents(self):
        """The window manager's decoration around the client: (left, right, top, bottom)."""
        return tuple(self.property_numbers("_NET_FRAME_EXTENTS"))

    def windows_of_process(self):
        return self.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid),
                            check=False).split()

    def message_boxes(self):
        return [w for w in self.windows_of_process() if w != self.window]

    def wait_for_message_box(self, seconds=5.0):
        """The first message box of the program to open within seconds, or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            boxes = self.message_boxes()
            if boxes:
                return boxes[0]
            time.sleep(0.05)
        return None

    # --- where the input goes ------------------------------------------------------------------
    def decorated_window_of(self, window):
        """The child of the root window that holds window: the window manager's window that draws
        its decoration around it, or the window itself where nothing decorates it."""
        while True:
            out = self.run("xwininfo", "-id", str(window), "-tree")
            parent = int(re.search(r"Parent window id: (0x[0-9a-f]+)", out).group(1), 16)
            root = int(re.search(r"Root window id: (0x[0-9a-f]+)", out).group(1), 16)
            if parent in (root, 0):
                return int(window)
            window = parent

    def describe(self, window):
        """A window as a message names it: its id and title."""
        title = self.title(str(window)) if window else None
        return f"{int(window):#x} ({title!r})" if title is not None else f"{int(window):#x}"

    def check_pointer(self, x, y, window, seconds=2.0):
        """Waits until the pointer is at (x, y) in window, then checks that it is over it, not
        over another window in front."""
        left, top, _, _ = self.geometry(window)
        deadline = time.monotonic() + seconds
        while True:
            location = dict(re.findall(r"(\w+)=(\d+)",
                                       self.xdotool("getmouselocation", "--shell")))
            at = (int(location["X"]) - left, int(location["Y"]) - top)
            if at == (x, y):
                break
            if time.monotonic() > deadline:
                raise CheckFailed(f"the pointer is at {at} in the window, not at {(x, y)}")
            time.sleep(0.02)
        under = int(location["WINDOW"])
        if under != self.decorated_window_of(window):
            raise CheckFailed(f"the pointer at {(x, y)} in window {self.describe(window)} is over "
                              f"another window in front of it, {self.describe(under)}")

    def check_focus(self, window, seconds=3.0):
        """Waits until window holds the keyboard focus, a moment at most after a click or an
        activation on a busy machine."""
        deadline = time.monotonic() + seconds
        while True:
            focus = self.xdotool("getwindowfocus", check=False).strip()
            if focus == str(window):
                return
            if time.monotonic() > deadline:
                where = self.describe(int(focus)) if focus.isdigit() else repr(focus)
                raise CheckFailed(f"the keyboard focus is on window {where}, not on the window "
                                  f"typed into, {self.describe(int(window))}")
            time.sleep(0.05)

    # --- the user's hands ----------------------------------------------------------------------
    def click(self, x, y, window=None):
        window = window or self.window
        # Not --sync: it waits for a motion, and one to where the pointer already is never comes
        # (xdotool gives up after about 15 s). check_pointer waits for the pointer instead.
        self.xdotool("mousemove", "--window", window, str(x), str(y))
        self.check_pointer(x, y, window)
        self.xdotool("click", "1")
        self.settle()

    def keys(self, *names, window=None):
        """Presses keys in window (the program's own by default), which must hold the focus."""
        self.check_focus(window or self.window)
        self.xdotool("key", "--clearmodifiers", *names)
        self.settle()

    def type_into(self, x, y, text):
        """Clicks into a box, selects all of it and types text over it."""
        self.click(x, y)
        self.keys("ctrl+a")
        if text:
            self.check_focus(self.window)
            # From standard input, so that a text such as "-0.9" is not taken for an option.
            self.run("xdotool", "type", "--delay", "8", "--file", "-", input_text=text)
        else:
            self.keys("BackSpace")
        self.settle()

    def copy_from(self, x, y):
        """Clicks into a box, selects all of it, copies it and reads the clipboard."""
        def select_and_copy():
            self.click(x, y)
            self.keys("ctrl+a")
            self.keys("ctrl+c")
        return self._copied(select_and_copy, f"the box at ({x}, {y})")

    def copy_from_focused(self, window):
        """Presses Ctrl+C in window, which must hold the focus, and reads the clipboard."""
        return self._copied(lambda: self.keys("ctrl+c", window=window), "the focused window")

    def _copied(self, copy, what):
        sentinel = "\u2400nothing copied\u2400"
        # xclip holds the clipboard in the foreground (-quiet) until the program takes it over.
        holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                  env=self.session.env, stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        holder.stdin.write(sentinel.encode())
        holder.stdin.close()
        try:
            time.sleep(0.1)
            copy()
            # The program takes the clipboard over once it has handled the keys; on a busy
            # machine that can take a moment.
            deadline = time.monotonic() + 3
            text = self.run("xclip", "-o", "-selection", "clipboard", check=False)
            while text == sentinel and time.monotonic() < deadline:
                time.sleep(0.05)
                text = self.run("xclip", "-o", "-selection", "clipboard", check=False)
        finally:
            stop(holder)
        if text == sentinel:
            raise CheckFailed(f"nothing was copied from {what}")
        return text

    def settle(self, seconds=0.08):
        time.sleep(seconds)

    # --- the screen ----------------------------------------------------------------------------
    def screenshot(self, window=None):
        return grab_window(window or self.window, self.session.env)

    # --- the end -------------------------------------------------------------------------------
    def wait_for_exit(self, seconds):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        stop(self.process)


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
