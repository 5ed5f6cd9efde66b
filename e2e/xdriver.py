"""Driving a real program in an X session as a user would: the keyboard and the mouse through
xdotool (XTEST), the window's properties through xprop and xwininfo, the clipboard through
xclip, and the screen through xwd."""

import os
import re
import signal
import struct
import subprocess
import time


class CheckFailed(AssertionError):
    pass


class Program:
    """One running program and its top-level window."""

    def __init__(self, session, binary, lang):
        self.session = session
        self.env = dict(session.env)
        for name in list(self.env):
            if name.startswith("LC_") or name == "LANGUAGE":
                del self.env[name]
        self.env["LANG"] = lang
        self.process = subprocess.Popen([binary], env=self.env, stdout=subprocess.DEVNULL,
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

    def frame_extents(self):
        """The window manager's frame around the client: (left, right, top, bottom)."""
        return tuple(self.property_numbers("_NET_FRAME_EXTENTS"))

    def windows_of_process(self):
        return self.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid),
                            check=False).split()

    def message_boxes(self):
        return [w for w in self.windows_of_process() if w != self.window]

    # --- the user's hands ----------------------------------------------------------------------
    def click(self, x, y, window=None):
        self.xdotool("mousemove", "--sync", "--window", window or self.window, str(x), str(y))
        self.xdotool("click", "1")
        self.settle()

    def keys(self, *names):
        self.xdotool("key", "--clearmodifiers", *names)
        self.settle()

    def type_into(self, x, y, text):
        """Clicks into a box, selects all of it and types text over it."""
        self.click(x, y)
        self.keys("ctrl+a")
        if text:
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

    def copy_from_focused(self):
        """Presses Ctrl+C in the focused window and reads the clipboard."""
        return self._copied(lambda: self.keys("ctrl+c"), "the focused window")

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
        data = subprocess.run(["xwd", "-id", window or self.window, "-silent"], env=self.session.env,
                              capture_output=True, check=True, timeout=30).stdout
        return XwdImage(data)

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


class XwdImage:
    """A window dump of xwd in the ZPixmap format of a 24- or 32-bit TrueColor visual."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, _, pixmap_format, _, width, height = fields[:6]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        red_mask, green_mask, blue_mask = fields[14:17]
        colours = fields[19]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise CheckFailed(f"unexpected xwd format {pixmap_format}/{bits_per_pixel}")
        self.width, self.height = width, height
        self._order = "<" if byte_order == 0 else ">"
        self._masks = (red_mask, green_mask, blue_mask)
        self._stride = bytes_per_line
        self._bytes = bits_per_pixel // 8
        self._pixels = data[header_size + 12 * colours:]

    def pixel(self, x, y):
        start = y * self._stride + self._bytes * x
        value = int.from_bytes(self._pixels[start:start + self._bytes],
                               "little" if self._order == "<" else "big")
        return tuple((value & mask) >> (mask & -mask).bit_length() - 1 for mask in self._masks)

    def run_in_column(self, x, colour, top=0, bottom=None):
        """The first and last row of column x that have the colour, or None."""
        rows = [y for y in range(top, self.height if bottom is None else bottom)
                if self.pixel(x, y) == colour]
        return (rows[0], rows[-1]) if rows else None

    def run_in_row(self, y, colour, left=0, right=None):
        columns = [x for x in range(left, self.width if right is None else right)
                   if self.pixel(x, y) == colour]
        return (columns[0], columns[-1]) if columns else None

    def save_png(self, path):
        import zlib
        raw = b"".join(b"\0" + b"".join(bytes(self.pixel(x, y)) for x in range(self.width))
                       for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def ensure_folder(path):
    os.makedirs(path, exist_ok=True)
    return path
