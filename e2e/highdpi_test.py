"""Both windows at 1.5 and 2 device pixels to a logical pixel (QT_SCALE_FACTOR), against the real
programs in a private X session.

At each scale the window must be its logical size times the scale, every caption must show as it
does at 1 (the same lines, the same extent, nothing cut off), and uptoss's canvases must be drawn
on the device pixels: after Start with t = 1 the lines are one device pixel wide and every edge
lies on the device pixel its user coordinates map to, which an enlarged picture of the drawing
at 1 cannot show (its lines are two pixels wide at 2, and its edges fall on even pixels).

    highdpi_test.py --lesson NAME=PATH... [--save DIR]

--save writes every screenshot to DIR as PNG, for looking at.
"""

import math
import os
import subprocess
import sys
import time

import arguments
import controls
from xwd_image import grab_window
from xsession import XSession

SCALES = (1, 1.5, 2)  # 1 is the reference the others are compared with


def qround(value):
    """Qt's rounding of a non-negative coordinate: halves go up."""
    return int(value + 0.5)


# Client sizes in logical pixels.
CLIENT = {"uptoss": (994, 682), "sidetoss": (960, 578)}

# Where captions stand, in logical pixels from the client origin: (name, left, top, width,
# height). Labels are their whole box; a frame's caption is the strip above its border line; a
# button's caption is its face inside the bevel and the focus rectangle.
CAPTIONS = {
    "uptoss": [
        ("Frame1(0) caption", 32, 8, 190, 14),
        ("Frame1(1) caption", 32, 224, 190, 14),
        ("Cmd1", 31, 463, 155, 27),
        ("Cmd2", 31, 607, 155, 27),
        ("Label6", 32, 509, 153, 88),  # the rest lies under Cmd2
        ("Label2(0)", 312, 56, 185, 121),
        ("Label1(0)", 80, 64, 113, 49),
        ("Label5", 80, 120, 89, 41),
        ("Label3", 80, 288, 81, 33),
        ("Label4", 80, 344, 113, 33),
        ("Label7", 560, 277, 417, 26),
        ("Label8", 682, 178, 25, 33),
        ("Label9", 882, 114, 41, 33),
    ],
    "sidetoss": [
        ("Frame1(0) caption", 21, 8, 190, 14),
        ("Frame1(1) caption", 21, 232, 190, 14),
        ("Cmd1", 775, 31, 155, 27),
        ("Cmd2", 775, 183, 155, 27),
        ("Label6", 792, 88, 137, 81),
        ("Label1(0)", 45, 56, 137, 49),
        ("Label1(1)", 45, 104, 425, 49),
        ("Label1(2)", 45, 152, 313, 49),
        ("Label1(3)", 629, 56, 57, 49),
        ("Label1(5)", 630, 152, 41, 49),
        ("Label1(6)", 45, 280, 385, 49),
        ("Label1(7)", 45, 328, 345, 49),
        ("Label1(12)", 845, 328, 57, 49),
        ("Label1(14)", 45, 464, 169, 49),
        ("Label1(15)", 45, 400, 217, 49),
        ("Label1(21)", 717, 416, 201, 97),
        ("Label1(22)", 613, 408, 121, 49),
    ],
}

# uptoss, in logical pixels: Text4 (t), the Start button, and the drawing areas of the two
# picture boxes (Pic1 inside its two-pixel border, Pic2 without one).
TEXT4 = controls.logical_point("uptoss", "Text4", 487, 307)  # its middle
START = controls.logical_point("uptoss", "Cmd1", 1200, 300)
PIC1 = (562, 26, 413, 245)
PIC2 = (560, 272, 417, 377)

BLACK = (0, 0, 0)
RED = (255, 0, 0)  # the body
BARS = {"Ek": ((192, 0, 0), 1, 50), "Ep": ((0, 0, 128), 7, 150), "E": (BLACK, 13, 200)}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


# --- Driving the programs -------------------------------------------------------------------


def run(command, env, **kwargs):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=30, **kwargs)


def find_window(process, env):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"the program ended with status {process.returncode}")
        found = run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                    env).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise RuntimeError("no window appeared within 60 s")


def client_size(window, env):
    info = run(["xwininfo", "-id", window], env).stdout
    fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    return int(fields["Width"]), int(fields["Height"])


def settled_screenshot(window, env, ready=lambda image: True):
    """The window's picture once it is ready and two grabs in a row agree."""
    previous = None
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        image = grab_window(window, env)
        if previous is not None and image.rgb == previous.rgb and ready(image):
            return image
        previous = image
        time.sleep(0.25)
    raise RuntimeError("the window did not settle")


def click(window, env, logical, scale):
    x, y = (round(c * scale) for c in logical)
    run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], env, check=True)


def screenshots(program, path, scale, session, save):
    """The window's client size and its screenshots: as shown, and for uptoss after Start."""
    env = dict(session.env, QT_SCALE_FACTOR=str(scale), LC_ALL="C.UTF-8")
    process = subprocess.Popen([path], env=env)
    try:
        window = find_window(process, env)
        shots = [settled_screenshot(window, env)]
        if program == "uptoss":
            click(window, env, TEXT4, scale)
            run(["xdotool", "type", "--delay", "50", "1"], env, check=True)
            click(window, env, START, scale)
            shots.append(settled_screenshot(window, env, lambda image: has_ground_line(image, scale)))
        size = client_size(window, env)
    finally:
        process.terminate()
        process.wait(timeout=10)
    if save:
        for i, shot in enumerate(shots):
            shot.save_png(os.path.join(save, f"{program}-{scale}-{'shown started'.split()[i]}.png"))
    return size, shots


# --- Captions -------------------------------------------------------------------------------


def device_box(left, top, width, height, scale):
    return (qround(left * scale), qround(top * scale), qround((left + width) * scale),
            qround((top + height) * scale))


def ink_lines(image, box, background, scale):
    """The lines of text in a box, as (top, bottom, left, right) in logical pixels: runs of rows
    holding ink (pixels far from the background), gaps of up to two logical pixels bridged (an
    underline), and the ink's horizontal extent within each."""
    left, top, right, bottom = box

    def ink(pixel):
        return sum(abs(a - b) for a, b in zip(pixel, background)) > 160

    rows = []
    for y in range(top, bottom):
        columns = [x for x, pixel in enumerate(image.row(y, left, right), left) if ink(pixel)]
        if columns:
            rows.append((y, columns[0], columns[-1]))
    lines = []
    for y, first, last in rows:
        if lines and y - lines[-1][1] <= 1 + 2 * scale:
            line = lines[-1]
            lines[-1] = [line[0], y, min(line[2], first), max(line[3], last)]
        else:
            lines.append([y, y, first, last])
    return [(t / scale, (b + 1) / scale, f / scale, (l + 1) / scale) for t, b, f, l in lines]


def most_common(image, box):
    left, top, right, bottom = box
    counts = {}
    for y in range(top, bottom):
        for pixel in image.row(y, left, right):
            counts[pixel] = counts.get(pixel, 0) + 1
    return max(counts, key=counts.get)


def check_captions(program, reference, image, scale):
    """Each caption at this scale, brought back to logical pixels, against the same at 1: the
    same number of lines, each as wide as it was within a device pixel or two, so that a word that
    moves to another line or a glyph cut off at the box's edge shows. Rows are given more room:
    the glyphs of the larger fonts are not hinted to the same heights."""
    across, down = 1.4, 2.5  # logical pixels
    for name, *place in CAPTIONS[program]:
        background = most_common(reference, device_box(*place, 1))
        expected = ink_lines(reference, device_box(*place, 1), background, 1)
        got = ink_lines(image, device_box(*place, scale), background, scale)
        what = f"{program} at {scale}: {name}"
        if not check(expected, f"{program}: {name} shows no text at 1"):
            continue
        if not check(len(got) == len(expected),
                     f"{what}: {len(got)} lines of text, {len(expected)} at 1"):
            continue
        for i, (a, b) in enumerate(zip(expected, got)):
            check(abs(a[0] - b[0]) <= down and abs(a[1] - b[1]) <= down and
                  abs(a[2] - b[2]) <= across and abs(a[3] - b[3]) <= across,
                  f"{what}: line {i + 1} spans rows {b[0]:.1f}-{b[1]:.1f}, columns "
                  f"{b[2]:.1f}-{b[3]:.1f}; at 1 {a[0]:.0f}-{a[1]:.0f}, {a[2]:.0f}-{a[3]:.0f}")


# --- Canvases -------------------------------------------------------------------------------


def runs(values, wanted):
    """The inclusive index ranges where values equal wanted."""
    found, start = [], None
    for i, value in enumerate(values + [None]):
        if value == wanted and start is None:
            start = i
        elif value != wanted and start is not None:
            found.append((start, i - 1))
            start = None
    return found


def pic1_box(scale):
    left, top, _, _ = device_box(*PIC1, scale)
    return left, top


def has_ground_line(image, scale):
    """Whether Pic1 shows a long black row, as it does once Start has drawn the ground."""
    left, top = pic1_box(scale)
    right = left + qround(PIC1[2] * scale)
    return any(any(b - a >= 200 * scale for a, b in runs(image.row(y, left, right), BLACK))
               for y in range(top, top + qround(PIC1[3] * scale)))


def possible_extents(logical, scale):
    """The device pixels a drawing area of this many logical pixels may cover: its edges are
    rounded on the device, so a half pixel goes either way."""
    return sorted({math.floor(logical * scale), math.ceil(logical * scale)})


def check_pic1(image, scale):
    """Scale (-1, -5)-(15, 30): the height axis x = 0.5 from y = -5 past the bottom edge, the
    ground y = 25 from the axis past the right edge, the body at t = 1 (H = 15) from x = 7 to 8
    and y = 8 to 10. Every span is inclusive, at floor((u - u1) * N / (u2 - u1))."""
    what = f"uptoss at {scale}: Pic1"
    left, top = pic1_box(scale)
    width, height = PIC1[2], PIC1[3]
    # The axis and the ground reach the right and the bottom edge: where they end tells the
    # drawing area's size in device pixels.
    ground_rows = [y for y in range(top, top + qround(height * scale))
                   if sum(1 for p in image.row(y, left + qround(width * scale) // 2,
                                               left + qround(width * scale) // 2 + 40)
                          if p == BLACK) == 40]
    if not check(ground_rows, f"{what}: no ground line"):
        return
    check(len(ground_rows) == 1, f"{what}: ground line on rows {ground_rows}, want one row")
    ground = ground_rows[0]
    ground_runs = runs(image.row(ground, left, left + qround(width * scale) + 4), BLACK)
    n_x = ground_runs[-1][1] + 1
    axis_runs = runs(image.row(top + qround(height * scale) - 3), BLACK)
    axis_runs = [r for r in axis_runs if left <= r[0] < left + 100 * scale]
    if not check(len(axis_runs) == 1, f"{what}: axis runs {axis_runs} near the bottom"):
        return
    axis_left, axis_right = axis_runs[0]
    axis_column = image.column(axis_left, top)
    n_y = runs(axis_column, BLACK)[-1][1] + 1
    check(n_x in possible_extents(width, scale) and n_y in possible_extents(height, scale),
          f"{what}: drawing area {n_x} x {n_y} device pixels, want "
          f"{possible_extents(width, scale)} x {possible_extents(height, scale)}")

    check(axis_right == axis_left, f"{what}: axis {axis_right - axis_left + 1} pixels wide")
    check(axis_left == left + 3 * n_x // 32, f"{what}: axis at column {axis_left - left}, "
          f"want floor(1.5 * {n_x} / 16) = {3 * n_x // 32}")
    check(ground - top == 30 * n_y // 35,
          f"{what}: ground at row {ground - top}, want floor(30 * {n_y} / 35) = {30 * n_y // 35}")

    red = [(x, y - top) for y in range(top, top + n_y) for x, p in
           enumerate(image.row(y, left, left + n_x)) if p == RED]
    if not check(red, f"{what}: no body"):
        return
    body = (min(x for x, _ in red), min(y for _, y in red), max(x for x, _ in red),
            max(y for _, y in red))
    want = (8 * n_x // 16, 13 * n_y // 35, 9 * n_x // 16, 15 * n_y // 35)
    check(body == want, f"{what}: body columns {body[0]}-{body[2]} rows {body[1]}-{body[3]}, "
          f"want {want[0]}-{want[2]}, {want[1]}-{want[3]}")
    return {"axis": (axis_left - left, axis_right - left), "ground": ground - top, "body": body}


def check_pic2(image, scale):
    """Scale (0, 0)-(18, 220): each bar four units wide from x = 1, 7, 13, rising from the bottom
    edge by Ek = 50, Ep = 150, E = 200 J/kg at t = 1."""
    what = f"uptoss at {scale}: Pic2"
    left, top, _, _ = device_box(*PIC2, scale)
    width, height = PIC2[2], PIC2[3]
    probe = top + qround(height * scale) - 5
    row = image.row(probe, left, left + qround(width * scale) + 2)
    found = {}
    for name, (colour, x, energy) in BARS.items():
        spans = runs(row, colour)
        if not check(len(spans) == 1, f"{what}: {name} bar as {spans} on one row"):
            return
        first, last = spans[0]
        column = image.column(left + (first + last) // 2, top)
        rows = runs(column, colour)[-1]
        found[name] = (first, rows[0], last, rows[1])
    matches = []
    for n_x in possible_extents(width, scale):
        for n_y in possible_extents(height, scale):
            want = {name: (x * n_x // 18, (220 - energy) * n_y // 220, (x + 4) * n_x // 18,
                           n_y - 1) for name, (_, x, energy) in BARS.items()}
            matches.append(want == found)
    check(any(matches), f"{what}: bars at {found}, none of the device-pixel layouts "
          f"of {possible_extents(width, scale)} x {possible_extents(height, scale)}")
    return found


def check_pic1_border(image, scale):
    """Pic1's sunken border, two logical pixels on each side, covers every device pixel between
    the form and the drawing: no background shows through a line that strays half a pixel. (Its
    bottom row lies under Pic2.)"""
    what = f"uptoss at {scale}: Pic1's border"
    x0, y0, width, height = PIC1[0] - 2, PIC1[1] - 2, PIC1[2] + 4, PIC1[3] + 4
    outside = image.pixel(qround(x0 * scale) - 1, qround((y0 + height - 10) * scale))
    row = qround((y0 + height - 10) * scale)  # below the ground and the height labels
    column = qround((x0 + width - 40) * scale)
    sides = {
        "left": [(x, row) for x in range(qround(x0 * scale), qround((x0 + 2) * scale))],
        "right": [(x, row) for x in range(qround((x0 + width - 2) * scale),
                                          qround((x0 + width) * scale))],
        "top": [(column, y) for y in range(qround(y0 * scale), qround((y0 + 2) * scale))],
    }
    for side, pixels in sides.items():
        gaps = [p for p in pixels if image.pixel(*p) == outside]
        check(not gaps, f"{what}: the form's colour {outside} at {gaps} on the {side}")


def check_not_enlarged(scale, device, reference):
    """What a nearest-neighbour enlargement of the drawing at 1 would show differs from what is
    shown: lines as wide as the scale, and edges on the enlarged pixels' corners."""
    if scale == 1 or device is None or reference is None:
        return
    enlarged_axis = (int(reference["axis"][0] * scale), int((reference["axis"][1] + 1) * scale) - 1)
    check(device["axis"] != enlarged_axis,
          f"uptoss at {scale}: Pic1's axis at {device['axis']} is the enlarged drawing's")
    if scale == 2:
        body = reference["body"]
        enlarged_body = (2 * body[0], 2 * body[1], 2 * body[2] + 1, 2 * body[3] + 1)
        check(device["body"] != enlarged_body,
              f"uptoss at 2: Pic1's body {device['body']} is the enlarged drawing's")


# --- The test -------------------------------------------------------------------------------


def main():
    args = arguments.parse(arguments.parser(__doc__))
    programs = args.lessons

    with XSession(width=2400, height=1600) as session:
        for program, path in programs.items():
            reference = None
            canvas_reference = None
            for scale in SCALES:
                try:
                    size, shots = screenshots(program, path, scale, session, args.screenshots)
                except (RuntimeError, subprocess.SubprocessError) as error:
                    check(False, f"{program} at {scale}: {error}")
                    continue
                want = tuple(qround(c * scale) for c in CLIENT[program])
                check(size == want, f"{program} at {scale}: client area {size}, want {want}")
                check((shots[-1].width, shots[-1].height) == want,
                      f"{program} at {scale}: screenshot {shots[-1].width} x {shots[-1].height}")
                if scale == 1:
                    reference = shots[-1]
                elif reference is not None:
                    check_captions(program, reference, shots[-1], scale)
                if program == "uptoss":
                    pic1 = check_pic1(shots[-1], scale)
                    check_pic1_border(shots[-1], scale)
                    check_pic2(shots[-1], scale)
                    if scale == 1:
                        canvas_reference = pic1
                    check_not_enlarged(scale, pic1, canvas_reference)
                print(f"{program} at {scale}: checked")

    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
