"""End-to-end checks of both programs as a teacher and a pupil meet them: the real binaries in a
private X session (Xvfb + openbox), typed into with the keyboard, clicked with the mouse, their
results copied out through the clipboard, their windows inspected through the X properties the
window manager reads, and their pixels read back from the screen.

    PYTHONPATH=tools /usr/bin/python3 e2e/e2e_test.py --lesson uptoss=PATH --lesson sidetoss=PATH
        [--screenshots DIR] [--launcher COMMAND] [--placement printed] [--step NAME]...

--launcher starts each program through a command, such as `wine` for the Windows programs.
--step runs one step only (uptoss-C-1, ..., closing; --list-parts names them all, --list-parts
wine those for the Windows programs); ctest runs each step as a test of its own, side by side.
The closing steps close every lesson given.

Expected results come from tools/model_cases.py, the models worked out independently in
Python. Exits 0 when every check passes; prints each failed check and exits 1 otherwise.
"""

import os
import shlex
import sys
import time
import traceback

import arguments
import controls
import model_cases
from cases import SIDETOSS_CASES, UPTOSS_CASES, regional
from checks import Checks
from xdriver import CheckFailed, Program
from xsession import XSession

SCREEN = (1280, 1024)
PLACEMENT_TOLERANCE = 1  # pixel: twips and thirds round to whole pixels


# --- what both windows share -------------------------------------------------------------------


def check_window(checks, program, name, title, client_size, placement="checked"):
    checks.equal(f"{name}: title", program.title(), title)

    flags, functions, decorations = program.property_numbers("_MOTIF_WM_HINTS")[:3]
    # Bits of the Motif hints: functions 8 minimise, 16 maximise; decorations 32 minimise,
    # 64 maximise; bit 1 of either means "all but the listed ones".
    checks.true(f"{name}: Motif hints set functions and decorations", flags & 3 == 3, str(flags))
    checks.true(f"{name}: no minimise or maximise function",
                functions & 1 == 0 and functions & (8 | 16) == 0, hex(functions))
    checks.true(f"{name}: no minimise or maximise decoration",
                decorations & 1 == 0 and decorations & (32 | 64) == 0, hex(decorations))

    hints = program.normal_hints()
    checks.equal(f"{name}: minimum size", hints["minimum size"], client_size)
    checks.equal(f"{name}: maximum size", hints["maximum size"], client_size)

    left, top, width, height = program.geometry()
    checks.equal(f"{name}: client size", (width, height), client_size)

    # The form is centred across the screen and put a third of the free height down, by its outer
    # size. The window manager's real decoration is known only once the window is shown.
    decoration_left, decoration_right, decoration_top, decoration_bottom = (
        program.decoration_extents())
    outer_width = width + decoration_left + decoration_right
    outer_height = height + decoration_top + decoration_bottom
    expected = ((SCREEN[0] - outer_width) / 2, (SCREEN[1] - outer_height) / 3)
    actual = (left - decoration_left, top - decoration_top)
    if placement == "printed":
        print(f"{name}: placement: outer corner at {actual}, by the decoration drawn about {expected}")
        return
    checks.true(f"{name}: placement",
                all(abs(a - e) <= PLACEMENT_TOLERANCE for a, e in zip(actual, expected)),
                f"outer corner at {actual}, expected about {expected}")


def check_message(checks, program, name, expected_text, box=None):
    """The failure's message box (box, or the first to open): there, in Russian, closed with
    Return."""
    if box is None:
        box = program.wait_for_message_box()
    checks.true(f"{name}: a message box opens", box is not None)
    if box is None:
        return
    checks.equal(f"{name}: the message box's title", program.title(box), "Ошибка вычисления")
    program.xdotool("windowactivate", "--sync", box, check=False)
    program.settle(0.2)
    # A message box copies its title and text with Ctrl+C.
    copied = program.copy_from_focused(box)
    checks.true(f"{name}: the message says {expected_text!r}", expected_text in copied, copied)
    program.keys("Return", window=box)
    program.settle(0.2)
    checks.equal(f"{name}: the message box closes", program.message_boxes(), [])


def check_exit(checks, name, start, close):
    program = start()
    try:
        since = time.monotonic()
        close(program)
        checks.exits_with_zero(name, program, since)
    finally:
        program.stop()


# --- uptoss ------------------------------------------------------------------------------------

# Where the hand clicks, in pixels of the client area: so many twips into each control.
UPTOSS_V0 = controls.point("uptoss", "Text1", 500, 300)
UPTOSS_T = controls.point("uptoss", "Text4", 500, 300)
UPTOSS_V = controls.point("uptoss", "Text2", 1600, 300)
UPTOSS_H = controls.point("uptoss", "Text3", 1600, 300)
UPTOSS_START = controls.point("uptoss", "Cmd1", 1200, 300)  # "Пуск"
UPTOSS_EXIT = controls.point("uptoss", "Cmd2", 1200, 300)  # "Выход"
# Label6, the transparent caption in the buttons' frame: (left, top, width, height) in pixels.
UPTOSS_CAPTION = controls.rectangle("uptoss", "Label6")

# Pixel colours of the Start command's drawing.
RED = (255, 0, 0)
DARK_RED = (192, 0, 0)
DARK_BLUE = (0, 0, 128)
BLACK = (0, 0, 0)


def uptoss_start(program, V0, t):
    program.type_into(*UPTOSS_V0, V0)
    program.type_into(*UPTOSS_T, t)
    program.click(*UPTOSS_START)
    program.settle(0.15)


def check_uptoss_scene(checks, image, lang):
    """After V0 = 20, t = 1.5: H = 18.75, Ek = 12.5, Ep = 187.5, E = 200 J/kg.

    Pic1 lies at (560, 24) with a 2-pixel border, so its drawing area of 413 x 245 starts at
    (562, 26); Scale(-1, -5, 15, 30) maps x to floor((x + 1) * 413 / 16) and y to
    floor((y + 5) * 7). The body spans y = 23 - H = 4.25 to 6.25: rows 64 to 78; at x = 7.5,
    column 219. Pic2, without border, lies at (560, 272), 417 x 377; Scale(0, 0, 18, 220) maps
    y to floor(y * 377 / 220). A bar rising from 220 by v reaches row floor((220 - v) * 377/220)
    and goes down to the last row 376.
    """
    name = f"uptoss [{lang}] screenshot"
    checks.equal(f"{name}: the body", image.run_in_column(562 + 219, RED, 26, 26 + 245),
                 (26 + 64, 26 + 78))
    checks.equal(f"{name}: the ground under the body", image.pixel(562 + 283, 26 + 210), BLACK)
    bars = [("Ek", 34, DARK_RED, 355), ("Ep", 208, DARK_BLUE, 55), ("E", 347, BLACK, 34)]
    for bar, column, colour, top_row in bars:
        checks.equal(f"{name}: the {bar} bar", image.run_in_column(560 + column, colour, 272,
                                                                  272 + 377),
                     (272 + top_row, 272 + 376))


def check_uptoss_cases(checks, program, name, lang, cases):
    for V0, t, V0_read, t_read in cases:
        expected = model_cases.throw_row(V0_read, t_read)
        uptoss_start(program, V0, t)
        if model_cases.OVERFLOW in expected[6:9]:
            # An energy beyond the single range: both texts are written and the height
            # scene drawn before the energies fail.
            check_message(checks, program, f"{name} energy overflow for V0 {V0!r}",
                          "Переполнение: результат слишком велик")
        checks.equal(f"{name}: H for V0 {V0!r}, t {t!r}", program.copy_from(*UPTOSS_H),
                     regional(expected[2], lang))
        checks.equal(f"{name}: V for V0 {V0!r}, t {t!r}", program.copy_from(*UPTOSS_V),
                     regional(expected[3], lang))


# uptoss's checks in three parts, each with a window of its own, so that ctest runs them side by
# side: the window and the first cases; the other cases, then the picture; the overflow of H and
# Exit.
UPTOSS_PARTS = (1, 2, 3)
UPTOSS_FIRST_CASES = 4  # the cases of part 1; part 2 has the rest


def run_uptoss(checks, session, binary, lang, screenshots, placement, part):
    name = f"uptoss [{lang}]"
    program = Program(session, binary, lang)
    try:
        if part == 1:
            check_window(checks, program, name, " ", (994, 682), placement)
            checks.equal(f"{name}: V0 at start", program.copy_from(*UPTOSS_V0), "20")
            check_uptoss_cases(checks, program, name, lang, UPTOSS_CASES[:UPTOSS_FIRST_CASES])
        elif part == 2:
            caption = program.screenshot().crop(*UPTOSS_CAPTION)
            check_uptoss_cases(checks, program, name, lang, UPTOSS_CASES[UPTOSS_FIRST_CASES:])
            uptoss_start(program, "20", "1.5")
            program.xdotool("mousemove", "0", "0")  # no pointer over the drawing
            image = program.screenshot()
            deadline = time.monotonic() + 3  # the repaint may lag on a busy machine
            while image.pixel(562 + 219, 26 + 70) != RED and time.monotonic() < deadline:
                time.sleep(0.1)
                image = program.screenshot()
            if screenshots:
                image.save_png(os.path.join(screenshots, f"uptoss-{lang}.png"))
            check_uptoss_scene(checks, image, lang)
            # A transparent label is painted over its parent's background each time: the caption
            # looks the same after the Starts as before them (no glyphs painted over old ones).
            after = image.crop(*UPTOSS_CAPTION)
            differing = sum(after.rgb[i:i + 3] != caption.rgb[i:i + 3]
                            for i in range(0, len(after.rgb), 3))
            checks.true(f"{name}: the caption after the Starts as before", differing == 0,
                        f"{differing} pixels differ")
        else:
            # An H beyond the single range: the message, and the boxes keep the last results.
            uptoss_start(program, "20", "1.5")
            before = (program.copy_from(*UPTOSS_H), program.copy_from(*UPTOSS_V))
            uptoss_start(program, "20", "1e200")
            check_message(checks, program, f"{name} H overflow",
                          "Переполнение: результат слишком велик")
            checks.equal(f"{name}: boxes after the overflow",
                         (program.copy_from(*UPTOSS_H), program.copy_from(*UPTOSS_V)), before)
            checks.true(f"{name}: still running after the overflow",
                        program.process.poll() is None)
            uptoss_start(program, "20", "3")
            checks.equal(f"{name}: usable after the overflow", program.copy_from(*UPTOSS_H), "15")

            since = time.monotonic()
            program.click(*UPTOSS_EXIT)
            checks.exits_with_zero(f"{name}: Выход", program, since)
    finally:
        program.stop()


# --- sidetoss ----------------------------------------------------------------------------------

SIDETOSS_INPUTS = [controls.point("sidetoss", box, 900, 300)  # h, s, t
                   for box in ("Text1", "Text2", "Text3")]
SIDETOSS_RESULTS = [controls.point("sidetoss", box, 2500, 300)  # V0, V, E0, E
                    for box in ("Text4", "Text5", "Text6", "Text7")]
SIDETOSS_CALCULATE = controls.point("sidetoss", "Cmd1", 1200, 300)  # "Считать"
SIDETOSS_EXIT = controls.point("sidetoss", "Cmd2", 1200, 300)  # "Выход"
SIDETOSS_TITLE = "Закон сохранения энергии: эксперимент"

def sidetoss_calculate(program, texts):
    for place, text in zip(SIDETOSS_INPUTS, texts):
        program.type_into(*place, text)
    program.click(*SIDETOSS_CALCULATE)
    program.settle(0.15)


def sidetoss_results(program):
    return [program.copy_from(*place) for place in SIDETOSS_RESULTS]


# sidetoss's checks in three parts, each with a window of its own: the window and the first cases;
# the other cases; the division by zero and Exit.
SIDETOSS_PARTS = (1, 2, 3)
SIDETOSS_FIRST_CASES = 3  # the cases of part 1; part 2 has the rest


def run_sidetoss(checks, session, binary, lang, placement, part):
    name = f"sidetoss [{lang}]"
    program = Program(session, binary, lang)
    try:
        if part == 1:
            check_window(checks, program, name, SIDETOSS_TITLE, (960, 578), placement)
        if part in (1, 2):
            for typed, read in (SIDETOSS_CASES[:SIDETOSS_FIRST_CASES] if part == 1
                                else SIDETOSS_CASES[SIDETOSS_FIRST_CASES:]):
                if read is None:
                    continue
                expected = model_cases.experiment_row(*read)
                sidetoss_calculate(program, typed)
                checks.equal(f"{name}: results for {typed}", sidetoss_results(program),
                             [regional(text, lang) for text in expected[3:7]])
            return

        # The results of the last case are shown when the division by zero comes.
        sidetoss_calculate(program, [typed for typed, read in SIDETOSS_CASES if read][-1])
        before = sidetoss_results(program)
        sidetoss_calculate(program, ("2", "2", "0"))
        check_message(checks, program, f"{name} division by zero",
                      "Деление на ноль: время полета равно 0")
        checks.equal(f"{name}: boxes after the division by zero", sidetoss_results(program),
                     before)
        checks.equal(f"{name}: inputs kept", [program.copy_from(*p) for p in SIDETOSS_INPUTS],
                     ["2", "2", "0"])
        checks.true(f"{name}: still running", program.process.poll() is None)
        sidetoss_calculate(program, ("1", "1", "1"))
        checks.equal(f"{name}: usable after the message", sidetoss_results(program)[0], "1")

        since = time.monotonic()
        program.click(*SIDETOSS_EXIT)
        checks.exits_with_zero(f"{name}: Выход", program, since)
    finally:
        program.stop()


def run_closing(checks, session, binaries, destroyed=True):
    """The title bar's close command, as a window manager sends it (WM_DELETE_WINDOW, here by
    openbox's Alt+F4) and, unless destroyed is false, as `xdotool windowclose` does it
    (destroying the X window, which a Windows program under Wine outlives: Windows has no such
    way to close another program's window)."""
    for name, binary in binaries.items():
        start = lambda: Program(session, binary, "C.UTF-8")  # noqa: E731
        check_exit(checks, f"{name}: Alt+F4", start,
                   lambda p: (p.xdotool("windowactivate", "--sync", p.window),
                              p.keys("alt+F4")))
        if destroyed:
            check_exit(checks, f"{name}: xdotool windowclose", start,
                       lambda p: p.xdotool("windowclose", p.window))


def steps(checks, programs, screenshots, placement):
    """Every step, by name, as a function of the X session it runs in; programs: {lesson: the
    command that starts it}, looked up when a step runs."""
    found = {}
    for short, lang in (("C", "C.UTF-8"), ("ru", "ru_RU.UTF-8")):
        for part in UPTOSS_PARTS:
            found[f"uptoss-{short}-{part}"] = (
                lambda s, lang=lang, part=part: run_uptoss(checks, s, programs["uptoss"], lang,
                                                           screenshots, placement, part))
        for part in SIDETOSS_PARTS:
            found[f"sidetoss-{short}-{part}"] = (
                lambda s, lang=lang, part=part: run_sidetoss(checks, s, programs["sidetoss"],
                                                             lang, placement, part))
    found["closing"] = lambda s: run_closing(checks, s, programs)
    found["closing-by-window-manager"] = lambda s: run_closing(checks, s, programs,
                                                               destroyed=False)
    return found


PARTS = list(steps(None, {}, None, None))
# Under Wine the window manager's close only ("closing" destroys the X window too, which a
# Windows program outlives); natively "closing" holds the other one's checks.
ONLY_UNDER = {"closing": ("",), "closing-by-window-manager": ("wine",)}


def main():
    parser = arguments.parser(__doc__, parts=PARTS)
    parser.add_argument("--launcher", default="",
                        help="a command each program is started through, such as wine")
    parser.add_argument("--placement", choices=("checked", "printed"), default="checked",
                        help="printed: where each window opens is shown, not checked (under Wine "
                             "the program places it by the decoration Windows would draw, and the "
                             "window manager draws another)")
    args = arguments.parse(parser, only=ONLY_UNDER)

    launcher = shlex.split(args.launcher)
    checks = Checks()
    programs = arguments.Lessons({name: [*launcher, path] for name, path in args.lessons.items()})
    found = steps(checks, programs, args.screenshots, args.placement)
    # Without --step every step runs once: "closing" holds the other closing step's checks.
    chosen = args.step or [title for title in PARTS if title != "closing-by-window-manager"]
    for title in chosen:
        # A session of its own for each step: nothing one leaves behind reaches the next.
        try:
            with XSession(*SCREEN) as session:
                found[title](session)
        except (CheckFailed, Exception) as error:  # a step that cannot go on fails as a whole
            checks.failures.append(f"{title}: {error}\n{traceback.format_exc()}")

    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
