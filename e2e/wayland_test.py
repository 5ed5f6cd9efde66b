"""The lessons on Wayland, where no X server is offered: under a headless Weston, and under a
Weston whose output is a window of a private X server (so that xdotool's clicks and keys reach
it). The programs see only WAYLAND_DISPLAY; their Wayland requests are logged (WAYLAND_DEBUG=1)
and read back.

    PYTHONPATH=tools /usr/bin/python3 e2e/wayland_test.py --lesson NAME=PATH...
        [--screenshots DIR] [--step headless|input]...

headless opens every lesson given; input works uptoss's window.

Checked: the window opens and names its desktop entry (xdg_toplevel.set_app_id); it is of fixed
size (equal minimum and maximum sizes); its title bar has the close button only (Qt's own title
bar offers maximise and minimise, and maximising a fixed-size window broke the connection); a
double click on the title bar and a click where a maximise button would be leave it as it is,
never asking to be maximised; nor does a drag on it, after which the buttons still work; Start
draws the throw; Exit ends the program with status 0.
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import traceback
import zlib

import arguments
from e2e_test import (RED, UPTOSS_EXIT, UPTOSS_START, UPTOSS_T, Checks,
                      check_uptoss_scene)
from wayland_program import WaylandProgram
from weston_session import WestonSession
from xsession import XSession
from xwd_image import Image, parse_xwd

NAVY = (0, 0, 128)  # the title bar the programs draw on Wayland
BORDER, TITLE = 2, 24  # its border and title bar heights: the form's client area lies within
PROGRAMS = {"uptoss": (994, 682), "sidetoss": (960, 578)}
# The X server's screen, larger than Weston's output (1280 x 1024) so that the pointer can enter
# Weston's window from outside (weston_session.py says why).
X_SCREEN = (1600, 1200)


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


class Hand:
    """The pointer and the keys of the X server that shows Weston's output, each use checked
    against what the program has seen: before a press the pointer is where the test put it, and
    the presses and keys reach the window."""

    def __init__(self, x_env, program, surface):
        self.x_env, self.program = x_env, program
        self.surface = surface  # the window's surface's top-left corner on the X screen

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.x_env, check=True, timeout=30)
        time.sleep(0.15)

    def move(self, point, what):
        """Moves the pointer to point (on the X screen) and waits until the program has seen
        it there."""
        self.xdotool("mousemove", str(point[0]), str(point[1]))
        self.program.wait_for_pointer((point[0] - self.surface[0], point[1] - self.surface[1]),
                                      what)

    def click(self, point, what, count=1):
        self.move(point, what)
        presses = self.program.presses()
        self.xdotool("click", "--repeat", str(count), "--delay", "80", "1")
        self.program.wait_for_presses(presses + count, what)

    def drag(self, start, points, what):
        """Presses at start, moves through points one motion each, and lets go."""
        self.move(start, what)
        presses = self.program.presses()
        self.xdotool("mousedown", "1")
        self.program.wait_for_presses(presses + 1, what)
        for point in points:
            self.xdotool("mousemove", str(point[0]), str(point[1]))
        self.xdotool("mouseup", "1")
        self.program.wait_for_pointer((points[-1][0] - self.surface[0],
                                       points[-1][1] - self.surface[1]), f"{what}, at its end")

    def flick(self, start, end, what):
        """Presses at start, moves to end and lets go in one go."""
        self.move(start, what)
        presses = self.program.presses()
        self.xdotool("mousedown", "1", "mousemove", str(end[0]), str(end[1]), "mouseup", "1")
        self.program.wait_for_presses(presses + 1, what)

    def type(self, text, what):
        """Types text into the window, which must hold the keyboard."""
        self.program.wait_for_keyboard(what)
        keys = self.program.key_presses()
        self.xdotool("type", "--delay", "40", text)
        self.program.wait_for_key_presses(keys + len(text), what)


def run_with_input(checks, binary, work, screenshots):
    """uptoss under a Weston shown in an X server: a maximise asked for from the title bar does
    nothing, Start works, Exit ends it."""
    name = "uptoss (Wayland)"
    with XSession(*X_SCREEN, window_manager=False) as x, WestonSession(x_session=x) as weston:
        program = WaylandProgram(binary, weston.client_env, os.path.join(work, "input.log"))
        try:
            checks.true(f"{name}: the window opens",
                        program.wait_for_request("xdg_toplevel.set_app_id"))
            time.sleep(1.0)
            outer = (PROGRAMS["uptoss"][0] + 2 * BORDER, PROGRAMS["uptoss"][1] + TITLE + BORDER)
            found = check_title_bar(checks, name, root_image(x.env), outer)
            if found is None:
                return
            # The X pointer is outside Weston's window (WestonSession put it there): the first
            # move below enters the window, and from then on Weston's pointer is where the X
            # server's is.
            hand = Hand(x.env, program, (found[0] - BORDER, found[1] - BORDER))
            title_y = found[1] + 8
            # What maximises a window with Qt's own title bar: a double click on it, and its
            # maximise button, left of the close button.
            hand.click((found[0] + 300, title_y), "the double click on the title bar", count=2)
            hand.click((found[0] + outer[0] - 2 * BORDER - 40, title_y),
                       "the click where a maximise button would be")
            time.sleep(0.5)
            checks.true(f"{name}: running after the maximise attempts",
                        program.process.poll() is None)
            check_window_requests(checks, name, program, PROGRAMS["uptoss"],
                                  "org.example.energylessons.uptoss")
            checks.equal(f"{name}: the title bar where it was", find_title_bar(
                root_image(x.env), outer[0] - 2 * BORDER), found)

            # Dragged by its title bar, slowly and in one flick, the window stays where the
            # compositor put it (the title bar moves nothing) and its buttons go on working.
            hand.drag((found[0] + 300, title_y),
                      [(found[0] + 300 + 16 * step, title_y + 8 * step) for step in range(1, 6)],
                      "the slow drag on the title bar")
            hand.flick((found[0] + 300, title_y), (found[0] + 380, title_y + 40),
                       "the flick on the title bar")
            time.sleep(0.3)
            checks.equal(f"{name}: not moved by a drag on the title bar",
                         find_title_bar(root_image(x.env), outer[0] - 2 * BORDER), found)

            client = (found[0], found[1] + TITLE - BORDER)

            def at(point):
                return (client[0] + point[0], client[1] + point[1])

            # V0 is 20 at start and t empty: only t is typed. The keyboard follows the click
            # only once the compositor has given the window the focus, a moment later on a busy
            # machine.
            hand.click(at(UPTOSS_T), "the click into t")
            time.sleep(0.5)
            hand.type("1.5", "typing t")
            time.sleep(0.3)
            # The pointer enters first and clicks a moment later, as a hand does: a slowed
            # program may otherwise take the press before it knows the pointer is there.
            hand.click(at(UPTOSS_START), "the click on Пуск")
            hand.xdotool("mousemove", "0", "1000")
            deadline = time.monotonic() + 20  # a poll: a program slowed by the sanitizers may need long
            image = root_image(x.env).crop(*client, *PROGRAMS["uptoss"])
            while image.pixel(562 + 219, 26 + 70) != RED and time.monotonic() < deadline:
                time.sleep(0.2)
                image = root_image(x.env).crop(*client, *PROGRAMS["uptoss"])
            if screenshots:
                image.save_png(os.path.join(screenshots, "wayland-uptoss-start.png"))
            check_uptoss_scene(checks, image, "Wayland")

            hand.move(at(UPTOSS_EXIT), "the click on Выход")
            time.sleep(0.3)
            since = time.monotonic()
            presses = program.presses()
            hand.xdotool("click", "1")
            program.wait_for_presses(presses + 1, "the click on Выход")
            checks.exits_with_zero(f"{name}: Выход", ExitWaiter(program), since)
            if program.process.returncode != 0:
                print("its standard error, without the protocol log:", *program.other_output())
                print("the pointer events it received last:",
                      *[f"{e}({a})" for i, e, a in program.events() if i == "wl_pointer"][-40:], sep="\n")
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


PARTS = ("headless", "input")


def main():
    args = arguments.parse(arguments.parser(__doc__, parts=PARTS))
    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="wayland-test-") as work:
        for title in args.step or PARTS:
            try:
                if title == "headless":
                    run_headless(checks, args.lessons, work, args.screenshots)
                else:
                    run_with_input(checks, args.lessons["uptoss"], work, args.screenshots)
            except Exception as error:  # a step that cannot go on fails as a whole
                checks.failures.append(f"{title}: {error}\n{traceback.format_exc()}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
