"""Both programs on Wayland, where no X server is offered: under a headless Weston, and under a
Weston whose output is a window of a private X server (so that xdotool's clicks and keys reach
it). The programs see only WAYLAND_DISPLAY; their Wayland requests are logged (WAYLAND_DEBUG=1)
and read back.

    /usr/bin/python3 e2e/wayland_test.py --uptoss PATH --sidetoss PATH [--screenshots DIR]

Checked: the window opens and names its desktop entry (xdg_toplevel.set_app_id); it is of fixed
size (equal minimum and maximum sizes); its title bar has the close button only (Qt's own title
bar offers maximise and minimise, and maximising a fixed-size window broke the connection); a
double click on the title bar and a click where a maximise button would be leave it as it is,
never asking to be maximised; nor does a drag on it, after which the buttons still work; Start
draws the throw; Exit ends the program with status 0.
"""

import argparse
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
sys.path.insert(0, HERE)
from e2e_test import (RED, UPTOSS_EXIT, UPTOSS_START, UPTOSS_T, Checks,  # noqa: E402
                      check_uptoss_scene)
from weston_session import WestonSession  # noqa: E402
from xsession import XSession  # noqa: E402
from xwd_image import Image, parse_xwd  # noqa: E402

NAVY = (0, 0, 128)  # the title bar the programs draw on Wayland
BORDER, TITLE = 2, 24  # its border and title bar heights: the form's client area lies within
PROGRAMS = {"uptoss": (994, 682), "sidetoss": (960, 578)}


class WaylandProgram:
    """A program started with only a Wayland display, its requests logged to a file."""

    def __init__(self, binary, env, log_path):
        env = dict(env, WAYLAND_DEBUG="1", LANG="C.UTF-8")
        self.log_path = log_path
        with open(log_path, "w") as log:
            self.process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                            stderr=log)

    def requests(self):
        """The requests sent so far, as (interface.request, arguments) pairs."""
        with open(self.log_path, errors="replace") as log:
            return re.findall(r"-> (\w+)@\d+\.(\w+)\((.*)\)", log.read())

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

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def png_image(data):
    """An Image from a PNG of 8-bit RGB or RGBA pixels (what weston-screenshooter writes)."""
    width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
    assert depth == 8 and kind in (2, 6), (depth, kind)
    idat, pos = b"", 8
    while pos < len(data):
        length, chunk = struct.unpack(">I4s", data[pos:pos + 8])
        if chunk == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(idat)
    step = 3 if kind == 2 else 4
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + a) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + b) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if step == 3 else bytes(
            v for x in range(width) for v in line[4 * x:4 * x + 3]))
        previous = line
    return Image(width, height, b"".join(rows))


def find_title_bar(image, width):
    """(left, top) of the program's title bar: the first row with a run of navy as wide as the
    window's title bar; None when there is none."""
    for y in range(image.height):
        row = image.row(y)
        run = 0
        for x, pixel in enumerate(row):
            run = run + 1 if pixel == NAVY else 0
            if run == 100:
                left = x - 99
                if all(p == NAVY for p in row[left:left + width // 2]):
                    return (left, y)
    return None


def title_bar_buttons(image, left, top, width):
    """The buttons in the title bar, as (start, end) columns: runs of at least 8 pixels of one
    colour that is neither the bar's navy nor its text's white, along a row just inside the
    buttons' tops (above any symbol on them)."""
    row = image.row(top + 3, left, left + width) + [NAVY]
    runs, start = [], 0
    for x in range(1, len(row)):
        if row[x] != row[start]:
            if x - start >= 8 and row[start] not in (NAVY, (255, 255, 255)):
                runs.append((start, x - 1))
            start = x
    return runs


def check_window_requests(checks, name, program, client, entry):
    checks.equal(f"{name}: app_id", program.sent("xdg_toplevel.set_app_id"), [f'"{entry}"'])
    outer = (client[0] + 2 * BORDER, client[1] + TITLE + BORDER)
    size = f"{outer[0]}, {outer[1]}"
    checks.equal(f"{name}: minimum size", program.sent("xdg_toplevel.set_min_size")[-1:], [size])
    checks.equal(f"{name}: maximum size", program.sent("xdg_toplevel.set_max_size")[-1:], [size])
    for request in ("set_maximized", "set_minimized", "set_fullscreen"):
        checks.equal(f"{name}: never {request}", program.sent(f"xdg_toplevel.{request}"), [])
    geometries = set(program.sent("xdg_surface.set_window_geometry"))
    checks.true(f"{name}: one window geometry, the fixed size",
                geometries <= {f"0, 0, {size}"}, str(geometries))
    return outer


def check_title_bar(checks, name, image, outer):
    found = find_title_bar(image, outer[0] - 2 * BORDER)
    checks.true(f"{name}: the window's title bar is shown", found is not None)
    if found is None:
        return None
    buttons = title_bar_buttons(image, found[0], found[1], outer[0] - 2 * BORDER)
    checks.equal(f"{name}: one button in the title bar, at its right end (close)",
                 [end > outer[0] - 2 * BORDER - 8 for _, end in buttons], [True])
    return found


def run_headless(checks, binaries, work, screenshots):
    """Each program under a headless Weston: it opens, names its entry, keeps its size."""
    with WestonSession() as weston:
        for name, binary in binaries.items():
            program = WaylandProgram(binary, weston.client_env, os.path.join(work, f"{name}.log"))
            try:
                checks.true(f"{name} (headless): the window opens",
                            program.wait_for_request("xdg_toplevel.set_app_id"))
                time.sleep(1.0)  # the first frames
                outer = check_window_requests(checks, f"{name} (headless)", program,
                                              PROGRAMS[name], f"org.example.energylessons.{name}")
                png = weston.screenshot_png()
                if screenshots:
                    with open(os.path.join(screenshots, f"wayland-{name}.png"), "wb") as out:
                        out.write(png)
                check_title_bar(checks, f"{name} (headless)", png_image(png), outer)
                checks.true(f"{name} (headless): still running", program.process.poll() is None)
            finally:
                program.stop()


def root_image(x_env):
    data = subprocess.run(["xwd", "-root", "-silent"], env=x_env, check=True,
                          capture_output=True).stdout
    return parse_xwd(data)


def run_with_input(checks, binary, work, screenshots):
    """uptoss under a Weston shown in an X server: a maximise asked for from the title bar does
    nothing, Start works, Exit ends it."""
    name = "uptoss (Wayland)"
    with XSession(window_manager=False) as x, WestonSession(x_session=x) as weston:
        def xdotool(*args):
            subprocess.run(["xdotool", *args], env=x.env, check=True, timeout=30)
            time.sleep(0.15)

        program = WaylandProgram(binary, weston.client_env, os.path.join(work, "input.log"))
        try:
            checks.true(f"{name}: the window opens",
                        program.wait_for_request("xdg_toplevel.set_app_id"))
            time.sleep(1.0)
            outer = (PROGRAMS["uptoss"][0] + 2 * BORDER, PROGRAMS["uptoss"][1] + TITLE + BORDER)
            found = check_title_bar(checks, name, root_image(x.env), outer)
            if found is None:
                return
            title_y = found[1] + 8
            # What maximises a window with Qt's own title bar: a double click on it, and its
            # maximise button, left of the close button.
            xdotool("mousemove", str(found[0] + 300), str(title_y), "click", "--repeat", "2",
                    "--delay", "80", "1")
            xdotool("mousemove", str(found[0] + outer[0] - 2 * BORDER - 40), str(title_y),
                    "click", "1")
            time.sleep(0.5)
            checks.true(f"{name}: running after the maximise attempts",
                        program.process.poll() is None)
            check_window_requests(checks, name, program, PROGRAMS["uptoss"],
                                  "org.example.energylessons.uptoss")
            checks.equal(f"{name}: the title bar where it was", find_title_bar(
                root_image(x.env), outer[0] - 2 * BORDER), found)

            # Dragged by its title bar, slowly and in one flick, the window stays where the
            # compositor put it (the title bar moves nothing) and its buttons go on working.
            xdotool("mousemove", str(found[0] + 300), str(title_y), "mousedown", "1")
            for step in range(1, 6):
                xdotool("mousemove", str(found[0] + 300 + 16 * step), str(title_y + 8 * step))
            xdotool("mouseup", "1")
            xdotool("mousemove", str(found[0] + 300), str(title_y), "mousedown", "1",
                    "mousemove", str(found[0] + 380), str(title_y + 40), "mouseup", "1")
            time.sleep(0.3)
            checks.equal(f"{name}: not moved by a drag on the title bar",
                         find_title_bar(root_image(x.env), outer[0] - 2 * BORDER), found)

            client = (found[0], found[1] + TITLE - BORDER)

            def at(point):
                return str(client[0] + point[0]), str(client[1] + point[1])

            # V0 is 20 at start and t empty: only t is typed. The keyboard follows the click
            # only once the compositor has given the window the focus, a moment later on a busy
            # machine.
            xdotool("mousemove", *at(UPTOSS_T))
            xdotool("click", "1")
            time.sleep(0.5)
            xdotool("type", "--delay", "40", "1.5")
            time.sleep(0.3)
            # The pointer enters first and clicks a moment later, as a hand does: a slowed
            # program may otherwise take the press before it knows the pointer is there.
            xdotool("mousemove", *at(UPTOSS_START))
            xdotool("click", "1")
            xdotool("mousemove", "0", "1000")
            deadline = time.monotonic() + 20  # a poll: a program slowed by the sanitizers may need long
            image = root_image(x.env).crop(*client, *PROGRAMS["uptoss"])
            while image.pixel(562 + 219, 26 + 70) != RED and time.monotonic() < deadline:
                time.sleep(0.2)
                image = root_image(x.env).crop(*client, *PROGRAMS["uptoss"])
            if screenshots:
                image.save_png(os.path.join(screenshots, "wayland-uptoss-start.png"))
            check_uptoss_scene(checks, image, "Wayland")

            xdotool("mousemove", *at(UPTOSS_EXIT))
            time.sleep(0.3)
            since = time.monotonic()
            xdotool("click", "1")
            checks.exits_with_zero(f"{name}: Выход", ExitWaiter(program), since)
            if program.process.returncode not in (None, 0):
                print("its standard error, without the protocol log:", *program.other_output())
        finally:
            program.stop()


class ExitWaiter:
    """What Checks.exits_with_zero waits on."""

    def __init__(self, program):
        self.program = program

    def wait_for_exit(self, seconds):
        try:
            return self.program.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--uptoss", required=True)
    parser.add_argument("--sidetoss", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="wayland-test-") as work:
        for title, step in (
                ("headless", lambda: run_headless(
                    checks, {"uptoss": args.uptoss, "sidetoss": args.sidetoss}, work,
                    args.screenshots)),
                ("with input", lambda: run_with_input(checks, args.uptoss, work,
                                                      args.screenshots))):
            try:
                step()
            except Exception as error:  # a step that cannot go on fails as a whole
                checks.failures.append(f"{title}: {error}\n{traceback.format_exc()}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
