"""Both windows look the same under any desktop theme: the real programs in a private X session,
each after its command, pixel for pixel the same under Qt's default theme, under GNOME's dark
style through Qt's GTK platform theme, and under a dark palette with another widget style through
qt6ct (the Qt configuration tool many KDE-less desktops use), against the windows under the
default theme. The failure's message box may follow the theme, but its text must stay readable:
its glyphs must stand out from its background. That the message box does follow each dark theme
shows that the theme is in force at all.

    theme_test.py --lesson NAME=PATH... [--screenshots DIR]

--screenshots writes every window and message box as PNG, and for each window that differs from
the default one a picture of where it differs (black where the pixels are the same).
"""

import os
import sys
import tempfile
import time
import traceback
import types

import arguments
from xdriver import CheckFailed, Program
from xsession import XSession
from xwd_image import Image

import e2e_test  # where the boxes and buttons are

SCREEN = (1280, 1024)

# qt6ct's own dark colour scheme, the plain "Windows" style in place of Fusion, qt6ct's style
# sheet and its own font: what a desktop configured through qt6ct (or KDE, which sets a palette,
# its own style and its font) gives a Qt program.
QT6CT_CONF = """[Appearance]
custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
style=Windows

[Interface]
stylesheets=/usr/share/qt6ct/qss/fusion-fixes.qss
"""

# name, environment, files written into the program's own XDG_CONFIG_HOME
THEMES = [
    ("default", {}, {}),
    ("gtk3 Adwaita:dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}, {}),
    ("qt6ct dark Windows", {"QT_QPA_PLATFORMTHEME": "qt6ct"}, {"qt6ct/qt6ct.conf": QT6CT_CONF}),
]

# A text readable on its background: WCAG's contrast ratio for normal text.
READABLE_CONTRAST = 4.5
# The message's glyphs cover at least this many pixels (its one line of Russian covers hundreds).
MESSAGE_GLYPH_PIXELS = 150


def uptoss_command(program):
    e2e_test.uptoss_start(program, "20", "1.5")


def uptoss_failure(program):
    e2e_test.uptoss_start(program, "20", "1e200")


def sidetoss_command(program):
    e2e_test.sidetoss_calculate(program, ("1.2", "2", "0.5"))


def sidetoss_failure(program):
    e2e_test.sidetoss_calculate(program, ("2", "2", "0"))


# each program's command and a failing input
PROGRAMS = {"uptoss": (uptoss_command, uptoss_failure),
            "sidetoss": (sidetoss_command, sidetoss_failure)}


def steady_screenshot(program, window=None, seconds=3.0):
    """The window once two screenshots in a row agree: a repaint may lag on a busy machine."""
    program.xdotool("mousemove", "0", "0")  # no pointer over the window
    program.settle(0.2)
    image = program.screenshot(window)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        program.settle(0.15)
        again = program.screenshot(window)
        if again.rgb == image.rgb:
            return image
        image = again
    return image


def differing_pixels(a, b):
    """The number of pixels that differ, their bounding box, and a picture of where they are."""
    if (a.width, a.height) != (b.width, b.height):
        return None, None, None
    count = 0
    box = None
    mask = bytearray(3 * a.width * a.height)
    for i in range(0, len(a.rgb), 3):
        if a.rgb[i:i + 3] != b.rgb[i:i + 3]:
            count += 1
            mask[i:i + 3] = b.rgb[i:i + 3]
            x, y = (i // 3) % a.width, (i // 3) // a.width
            box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                    max(box[2], x), max(box[3], y))
    return count, box, Image(a.width, a.height, bytes(mask))


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def readable_glyph_pixels(image):
    """The message box's background (its commonest colour) and how many pixels of its message stand
    out from it as readable text does. The icon sits at the left, the message right of it in the
    upper half, the button below."""
    counts = {}
    for i in range(0, len(image.rgb), 3):
        pixel = image.rgb[i:i + 3]
        counts[pixel] = counts.get(pixel, 0) + 1
    background = tuple(max(counts, key=counts.get))
    left = 64  # past the icon and its margins
    readable = sum(1 for y in range(image.height // 2) for x in range(left, image.width)
                   if contrast(image.pixel(x, y), background) >= READABLE_CONTRAST)
    return background, readable


def wait_for_message_box(program):
    box = program.wait_for_message_box()
    if box is None:
        raise CheckFailed("no message box opened")
    return box


class Reference:
    """What each program shows under the default theme: its window after the command, and its
    message box's background."""

    def __init__(self):
        self.windows = {}
        self.message_backgrounds = {}


def run_program(checks, env, binary, name, title, reference, screenshots):
    what = f"{name} [{title}]"
    slug = f"{name}-{title.replace(' ', '-').replace(':', '-')}"
    command, failure = PROGRAMS[name]
    program = Program(types.SimpleNamespace(env=env), binary, "C.UTF-8")
    try:
        command(program)
        image = steady_screenshot(program)
        if screenshots:
            image.save_png(os.path.join(screenshots, f"{slug}.png"))
        if name not in reference.windows:
            reference.windows[name] = image
        else:
            count, box, mask = differing_pixels(reference.windows[name], image)
            checks.equal(f"{what}: pixels that differ from the default theme's after the command "
                         f"(bounding box {box})", count, 0)
            if count and screenshots:
                mask.save_png(os.path.join(screenshots, f"{slug}-differences.png"))

        failure(program)
        box = wait_for_message_box(program)
        program.settle(0.3)
        message = steady_screenshot(program, box)
        if screenshots:
            message.save_png(os.path.join(screenshots, f"{slug}-message.png"))
        background, readable = readable_glyph_pixels(message)
        print(f"{what}: message box on {background}, {readable} readable pixels")
        if name not in reference.message_backgrounds:
            reference.message_backgrounds[name] = background
        else:
            # Else the theme did not load (its package missing) and the test proves nothing.
            checks.true(f"{what}: the theme is in force: the message box follows it",
                        background != reference.message_backgrounds[name], str(background))
        checks.true(f"{what}: the message box's text stands out from its background {background}",
                    readable >= MESSAGE_GLYPH_PIXELS,
                    f"{readable} pixels of contrast {READABLE_CONTRAST}:1 or more")
        program.xdotool("windowactivate", "--sync", box, check=False)
        program.keys("Return", window=box)
    finally:
        program.stop()


def run_theme(checks, session, theme, binaries, reference, screenshots):
    title, environment, files = theme
    with tempfile.TemporaryDirectory(prefix="theme-config-") as config:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(config, path)), exist_ok=True)
            with open(os.path.join(config, path), "w") as out:
                out.write(text)
        env = dict(session.env, XDG_CONFIG_HOME=config, **environment)
        for name, binary in binaries.items():
            run_program(checks, env, binary, name, title, reference, screenshots)


def main():
    args = arguments.parse(arguments.parser(__doc__))
    binaries = args.lessons

    checks = e2e_test.Checks()
    reference = Reference()
    try:
        with XSession(*SCREEN) as session:
            for theme in THEMES:
                try:
                    run_theme(checks, session, theme, binaries, reference, args.screenshots)
                except (CheckFailed, Exception) as error:
                    checks.failures.append(f"{theme[0]}: {error}\n{traceback.format_exc()}")
                    if theme[0] == "default":
                        break  # nothing to compare the others with
    except Exception as error:
        checks.failures.append(f"the X session: {error}")

    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
