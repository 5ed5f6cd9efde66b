"""Both windows where they must be shown smaller than laid out, against the real programs in
private X sessions (Xvfb + openbox):

- on screens smaller than the windows (a netbook's 1024 x 600, a projector's 800 x 600): each
  window lies wholly on the screen's work area, scaled evenly by the largest factor that fits
  with its decoration, placed by the placement rule inside that area; typing, Start or Calculate,
  reading the results back and Exit work where the scaled layout puts the controls, and the
  failure's message box lies on the screen;
- at QT_SCALE_FACTOR 0.5, 0.75, 0.9, 1.25 and 1.5 on a large screen: each window is its logical
  size times the factor and shows what it shows at 1, made smaller or larger (every box, button,
  caption and canvas, no black areas).

    small_screen_test.py --lesson uptoss=PATH --lesson sidetoss=PATH [--step STEP]...
        [--screenshots DIR]

Each step in a session of its own, so that ctest runs them side by side: each program on each
small screen, and each program's scale factors. --screenshots writes every screenshot to DIR as
PNG, for looking at.
"""

import math
import os
import sys
import time
import traceback

import arguments
import controls
import e2e_test
import model_cases
from checks import Checks
from xdriver import CheckFailed, Program
from xsession import XSession

SMALL_SCREENS = ((1024, 600), (800, 600))
FACTORS = (0.5, 0.75, 0.9, 1.25, 1.5)
LARGE_SCREEN = (1600, 1200)

# The controls used, and where in each to click: twips right of and below its corner.
UPTOSS = {
    "t": ("Text4", 500, 300),
    "V": ("Text2", 1600, 300),
    "H": ("Text3", 1600, 300),
    "Start": ("Cmd1", 1200, 300),
    "Exit": ("Cmd2", 1200, 300),
}
UPTOSS_TEXT4_CORNER = ("Text4", 0, 0)  # its sunken border starts there
SIDETOSS = {
    "inputs": [(box, 900, 300) for box in ("Text1", "Text2", "Text3")],  # h, s, t
    "results": [(box, 2500, 300) for box in ("Text4", "Text5", "Text6", "Text7")],  # V0, V, E0, E
    "Calculate": ("Cmd1", 1200, 300),
    "Exit": ("Cmd2", 1200, 300),
}

DARK = (0x9F, 0x9F, 0x9F)  # the outer ring of a sunken border, top and left
SHADOW = (0x76, 0x76, 0x76)  # its inner ring
RED = (255, 0, 0)  # uptoss's body

EXIT_WAIT = 5.0  # seconds


class Scaled:
    """A session whose programs start with QT_SCALE_FACTOR set."""

    def __init__(self, session, factor):
        self.env = dict(session.env, QT_SCALE_FACTOR=str(factor))


def qround(value):
    return int(math.floor(value + 0.5))


def work_area(program):
    """The root window's _NET_WORKAREA of the first desktop: (left, top, width, height)."""
    out = program.run("xprop", "-root", "_NET_WORKAREA")
    if "=" not in out:
        raise CheckFailed(f"the window manager sets no _NET_WORKAREA: {out.strip()}")
    return tuple(int(v) for v in out.split("=", 1)[1].replace(" ", "").split(",")[:4])


def fitting_scale(client, decoration, area):
    """The largest factor, at most 1, at which the client area and its decoration fit the area."""
    scale = 1.0
    for length, around, room in zip(client, decoration, area):
        if length + around > room:
            scale = min(scale, (room - around) / length)
    return scale


def wait_for_message_box(program):
    box = program.wait_for_message_box()
    if box is not None:
        time.sleep(0.3)  # the window manager places it
    return box


def outer_rect(program, window=None):
    left, top, width, height = program.geometry(window)
    out = program.run("xprop", "-id", window or program.window, "_NET_FRAME_EXTENTS")
    if "=" in out:
        fl, fr, ft, fb = (int(v) for v in out.split("=", 1)[1].replace(" ", "").split(","))
    else:
        fl = fr = ft = fb = 0
    return (left - fl, top - ft, left + width + fr, top + height + fb), (fl, fr, ft, fb)


def check_on_area(checks, what, rect, area):
    left, top, right, bottom = rect
    a_left, a_top, a_width, a_height = area
    checks.true(f"{what} lies on the work area",
                left >= a_left and top >= a_top and right <= a_left + a_width and
                bottom <= a_top + a_height,
                f"outer ({left}, {top})-({right}, {bottom}), work area {area}")


def check_fitted_window(checks, name, program, area):
    """The window wholly on the work area, evenly scaled by the largest factor (at most 1) that
    fits, placed by the rule inside the area. Returns the scale."""
    left, top, width, height = program.geometry()
    rect, (fl, fr, ft, fb) = outer_rect(program)
    check_on_area(checks, f"{name}: the window", rect, area)
    client = controls.client_size(name.split()[0])
    # sidetoss with openbox's decoration just fits 1024 x 600, and is shown as laid out.
    scale = fitting_scale(client, (fl + fr, ft + fb), area[2:])
    want = (qround(client[0] * scale), qround(client[1] * scale))
    checks.true(f"{name}: client area {want}, {client} at {scale:.4f}",
                all(abs(a - b) <= 1 for a, b in zip((width, height), want)),
                f"got {(width, height)}")
    # Evenly: one factor for both axes, within the rounding of either to whole pixels.
    checks.true(f"{name}: scaled evenly", abs(width / client[0] - height / client[1]) <=
                1 / min(client) + 1e-9, f"{width / client[0]:.4f} across, "
                f"{height / client[1]:.4f} down")
    outer = (rect[2] - rect[0], rect[3] - rect[1])
    expected = (area[0] + max(0.0, (area[2] - outer[0]) / 2),
                area[1] + max(0.0, (area[3] - outer[1]) / 3))
    checks.true(f"{name}: placed by the rule inside the work area",
                all(abs(a - e) <= 1 for a, e in zip(rect[:2], expected)),
                f"outer corner at {rect[:2]}, expected about {expected}")
    return width / client[0]


def scaled(program, place, scale):
    """Where a place (control, right, down) of program lies in its window scaled by scale."""
    return controls.scaled_point(program, *place, scale)


def check_sharp(checks, name, image, scale):
    """Text4's sunken border is drawn on whole pixels in its own colours, its two rings one pixel
    each, where the scaled layout puts its top edge (within the rounding of the frame's place
    and its own): a resampled picture would blend them with the background and each other."""
    x, y = scaled("uptoss", UPTOSS_TEXT4_CORNER, scale)
    x += 6  # along its top edge
    found = [row for row in range(y - 2, y + 3)
             if image.pixel(x, row) == DARK and image.pixel(x, row + 1) == SHADOW]
    checks.true(f"{name}: Text4's top border, two sharp rings near row {y}", len(found) == 1,
                f"column {x}: {[image.pixel(x, row) for row in range(y - 2, y + 4)]}")


def check_message_box(checks, name, program, area, text):
    box = wait_for_message_box(program)
    if box is not None:
        rect, _ = outer_rect(program, box)
        check_on_area(checks, f"{name}: the message box", rect, area)
    e2e_test.check_message(checks, program, name, text, box)


def exits(checks, name, program):
    status = program.wait_for_exit(EXIT_WAIT)
    checks.equal(f"{name}: Exit ends it with status 0", status, 0)


def run_uptoss_fitted(checks, session, path, screen, save):
    name = f"uptoss on {screen[0]}x{screen[1]}"
    program = Program(session, path, "C.UTF-8")
    try:
        area = work_area(program)
        scale = check_fitted_window(checks, name, program, area)

        def at(control):
            return scaled("uptoss", UPTOSS[control], scale)

        program.type_into(*at("t"), "1.5")
        program.click(*at("Start"))
        program.settle(0.15)
        expected = model_cases.throw_row("20", "1.5")
        checks.equal(f"{name}: H", program.copy_from(*at("H")), expected[2])
        checks.equal(f"{name}: V", program.copy_from(*at("V")), expected[3])
        program.xdotool("mousemove", "0", "0")
        image = program.screenshot()
        if save:
            image.save_png(os.path.join(save, f"uptoss-{screen[0]}x{screen[1]}.png"))
        check_sharp(checks, name, image, scale)
        checks.true(f"{name}: the body drawn", any(
            RED in image.row(y) for y in range(0, image.height, 2)))

        program.type_into(*at("t"), "1e200")
        program.click(*at("Start"))
        check_message_box(checks, f"{name}, H overflow", program, area,
                          "Переполнение: результат слишком велик")
        program.click(*at("Exit"))
        exits(checks, name, program)
    finally:
        program.stop()


def run_sidetoss_fitted(checks, session, path, screen, save):
    name = f"sidetoss on {screen[0]}x{screen[1]}"
    program = Program(session, path, "C.UTF-8")
    try:
        area = work_area(program)
        scale = check_fitted_window(checks, name, program, area)

        def calculate(texts):
            for place, text in zip(SIDETOSS["inputs"], texts):
                program.type_into(*scaled("sidetoss", place, scale), text)
            program.click(*scaled("sidetoss", SIDETOSS["Calculate"], scale))
            program.settle(0.15)

        calculate(("1.2", "2", "0.5"))
        expected = model_cases.experiment_row("1.2", "2", "0.5")
        results = [program.copy_from(*scaled("sidetoss", place, scale))
                   for place in SIDETOSS["results"]]
        checks.equal(f"{name}: the four results", results, list(expected[3:7]))
        if save:
            program.xdotool("mousemove", "0", "0")
            program.screenshot().save_png(
                os.path.join(save, f"sidetoss-{screen[0]}x{screen[1]}.png"))
        calculate(("2", "2", "0"))
        check_message_box(checks, f"{name}, division by zero", program, area,
                          "Деление на ноль: время полета равно 0")
        program.click(*scaled("sidetoss", SIDETOSS["Exit"], scale))
        exits(checks, name, program)
    finally:
        program.stop()


# --- QT_SCALE_FACTOR -------------------------------------------------------------------------

CELL = 24  # logical pixels: the pictures are compared cell by cell
# The most a cell's mean colour may differ, on any channel, from the same cell at 1. Text drawn
# at another size differs by up to about 30 in a cell full of it; a box or button not drawn, or a
# black area, differs by 60 and more.
CELL_TOLERANCE = 45


def cell_means(image, scale, logical_size):
    means = {}
    columns = logical_size[0] // CELL
    rows = logical_size[1] // CELL
    for row in range(rows):
        top, bottom = qround(row * CELL * scale), qround((row + 1) * CELL * scale)
        for column in range(columns):
            left, right = qround(column * CELL * scale), qround((column + 1) * CELL * scale)
            total = [0, 0, 0]
            count = 0
            for y in range(top, min(bottom, image.height)):
                for pixel in image.row(y, left, min(right, image.width)):
                    for i in range(3):
                        total[i] += pixel[i]
                    count += 1
            means[(column, row)] = tuple(t / max(count, 1) for t in total)
    return means


def compare_cells(checks, what, reference, image, scale, logical_size):
    want = cell_means(reference, 1, logical_size)
    got = cell_means(image, scale, logical_size)
    worst = []
    for cell, colour in want.items():
        difference = max(abs(a - b) for a, b in zip(colour, got[cell]))
        if difference > CELL_TOLERANCE:
            worst.append((round(difference), (cell[0] * CELL, cell[1] * CELL)))
    worst.sort(reverse=True)
    checks.true(f"{what}: shows what it shows at 1", not worst,
                f"{len(worst)} cells of {CELL} x {CELL} logical pixels differ, the most "
                f"(difference, logical corner): {worst[:6]}")
    return max((max(abs(a - b) for a, b in zip(c, got[k])) for k, c in want.items()), default=0)


def settled(program, ready=lambda image: True):
    previous = None
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        image = program.screenshot()
        if previous is not None and image.rgb == previous.rgb and ready(image):
            return image
        previous = image
        time.sleep(0.25)
    raise CheckFailed("the window did not settle")


def has_body(image):
    return any(RED in image.row(y) for y in range(0, image.height, 2))


def check_failure_box(checks, what, program, save):
    """The failure's message box drawn whole: its red icon and its dark text on its light face,
    and on the screen."""
    box = wait_for_message_box(program)
    if not checks.true(f"{what}: a message box opens", box is not None):
        return
    program.xdotool("mousemove", "0", "0")
    image = settled_box(program, box)
    if save:
        image.save_png(save)
    pixels = [image.pixel(x, y) for y in range(image.height) for x in range(image.width)]
    red = sum(1 for r, g, b in pixels if r > 180 and g < 90 and b < 90)
    dark = sum(1 for r, g, b in pixels if max(r, g, b) < 128)
    light = sum(1 for r, g, b in pixels if min(r, g, b) > 200)
    checks.true(f"{what}: the message box shows its icon, text and face",
                red >= 20 and dark >= 20 and light >= len(pixels) // 2,
                f"{red} red, {dark} dark, {light} light of {len(pixels)} pixels")
    # The text whole: it ends well inside the box's right edge (a box drawn at the wrong scale
    # cuts it off there).
    right = max((x for y in range(image.height * 3 // 5) for x in range(image.width)
                 if max(image.pixel(x, y)) < 128), default=image.width)
    checks.true(f"{what}: the message's text ends inside the box", right < image.width - 6,
                f"its ink reaches column {right} of {image.width}")
    rect, _ = outer_rect(program, box)
    screen = program.run("xwininfo", "-root")
    size = tuple(int(screen.split(key + ": ")[1].split()[0]) for key in ("Width", "Height"))
    check_on_area(checks, f"{what}: the message box", rect, (0, 0, *size))
    program.xdotool("windowactivate", "--sync", box, check=False)
    program.keys("Return", window=box)


def settled_box(program, box):
    previous = None
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        image = program.screenshot(box)
        if previous is not None and image.rgb == previous.rgb:
            return image
        previous = image
        time.sleep(0.25)
    raise CheckFailed("the message box did not settle")


def factor_shots(checks, session, name, path, factor, save=None):
    """The window's client size and its pictures: as shown and, for uptoss, after Start with
    t = 1; then, for uptoss, its failure box."""
    program = Program(Scaled(session, factor) if factor != 1 else session, path, "C.UTF-8")
    try:
        program.xdotool("mousemove", "0", "0")
        shots = [settled(program)]
        if name == "uptoss":
            program.type_into(*scaled("uptoss", UPTOSS["t"], factor), "1")
            program.click(*scaled("uptoss", UPTOSS["Start"], factor))
            program.xdotool("mousemove", "0", "0")
            # The text box keeps the focus' caret out of the comparison: Start has it.
            shots.append(settled(program, has_body))
            if factor != 1:
                program.type_into(*scaled("uptoss", UPTOSS["t"], factor), "1e200")
                program.click(*scaled("uptoss", UPTOSS["Start"], factor))
                check_failure_box(checks, f"uptoss at QT_SCALE_FACTOR {factor}", program,
                                  save and os.path.join(save, f"uptoss-{factor}-failure.png"))
        return program.geometry()[2:], shots
    finally:
        program.stop()


def run_factors(checks, session, programs, save):
    for name, path in programs.items():
        try:
            _, references = factor_shots(checks, session, name, path, 1)
        except CheckFailed as error:
            checks.true(f"{name} at 1", False, str(error))
            continue
        for factor in FACTORS:
            what = f"{name} at QT_SCALE_FACTOR {factor}"
            try:
                size, shots = factor_shots(checks, session, name, path, factor, save)
            except CheckFailed as error:
                checks.true(what, False, str(error))
                continue
            client = controls.client_size(name)
            want = tuple(qround(c * factor) for c in client)
            checks.equal(f"{what}: client area", tuple(size), want)
            for state, reference, shot in zip(("shown", "started"), references, shots):
                if save:
                    shot.save_png(os.path.join(save, f"{name}-{factor}-{state}.png"))
                worst = compare_cells(checks, f"{what}, {state}", reference, shot, factor,
                                      client)
                print(f"{what}, {state}: the largest cell difference {worst:.0f}")


def steps(checks, programs, screenshots):
    """(name, screen, run(session)) of each step; programs: {lesson: path}, looked up when a step
    runs."""
    fitted = {"uptoss": run_uptoss_fitted, "sidetoss": run_sidetoss_fitted}
    for screen in SMALL_SCREENS:
        for name, run in fitted.items():
            yield (f"{name}-{screen[0]}x{screen[1]}", screen,
                   lambda s, run=run, name=name, screen=screen: run(
                       checks, s, programs[name], screen, screenshots))
    for name in fitted:
        yield (f"{name}-factors", LARGE_SCREEN, lambda s, name=name: run_factors(
            checks, s, {name: programs[name]}, screenshots))


PARTS = [name for name, _, _ in steps(None, {}, None)]


def main():
    args = arguments.parse(arguments.parser(__doc__, parts=PARTS))
    checks = Checks()
    for title, screen, step in steps(checks, args.lessons, args.screenshots):
        if args.step and title not in args.step:
            continue
        try:
            with XSession(*screen) as session:
                step(session)
        except Exception as error:  # a step that cannot go on fails as a whole
            checks.failures.append(f"{title}: {error}\n{traceback.format_exc()}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
