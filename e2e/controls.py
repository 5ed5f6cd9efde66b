"""Where the controls of both lessons lie, as their descriptions give it: the table that
control_places (e2e/control_places) writes at build time, named by LESSON_CONTROL_PLACES (CMake
sets it for every end-to-end test).

    controls.point("uptoss", "Text4", 500, 300)    # pixels of the client area, 500 twips right
                                                   # of Text4's left edge and 300 below its top
    controls.rectangle("uptoss", "Label6")         # (left, top, width, height) in pixels
    controls.client_size("uptoss")                 # the client area's (width, height), pixels
"""

import functools
import math
import os

TWIPS_PER_PIXEL = 15


class NoTable(RuntimeError):
    pass


@functools.cache
def places():
    """{(program, control): (left, top, width, height)} in twips from the client area's corner."""
    path = os.environ.get("LESSON_CONTROL_PLACES")
    if not path or not os.path.isfile(path):
        raise NoTable(f"LESSON_CONTROL_PLACES={path!r} names no table of the controls' places "
                      "(the build writes it: control_places.tsv in the build folder)")
    found = {}
    with open(path) as table:
        for line in table:
            program, control, *numbers = line.rstrip("\n").split("\t")
            found[(program, control)] = tuple(int(n) for n in numbers)
    return found


def _place(program, control):
    try:
        return places()[(program, control)]
    except KeyError:
        raise NoTable(f"{program} has no control {control} in the table") from None


def point(program, control, right, down):
    """A point of the client area, in pixels: right and down twips from the control's corner."""
    left, top, _, _ = _place(program, control)
    return ((left + right) // TWIPS_PER_PIXEL, (top + down) // TWIPS_PER_PIXEL)


def logical_point(program, control, right, down):
    """The same point in logical pixels, unrounded, for a window scaled by a factor."""
    left, top, _, _ = _place(program, control)
    return ((left + right) / TWIPS_PER_PIXEL, (top + down) / TWIPS_PER_PIXEL)


def rectangle(program, control):
    """The control's (left, top, width, height) in pixels of the client area."""
    left, top, width, height = _place(program, control)
    return (left // TWIPS_PER_PIXEL, top // TWIPS_PER_PIXEL, width // TWIPS_PER_PIXEL,
            height // TWIPS_PER_PIXEL)


def scaled_point(program, control, right, down, scale):
    """point() in a window scaled by a factor: the device pixel the scaled layout puts it on,
    rounded half up as Qt rounds a scaled place."""
    left, top, _, _ = _place(program, control)
    return (math.floor((left + right) * scale / TWIPS_PER_PIXEL + 0.5),
            math.floor((top + down) * scale / TWIPS_PER_PIXEL + 0.5))


def client_size(program):
    """The form's client area as laid out: (width, height) in pixels."""
    _, _, width, height = _place(program, "Form1")
    return (width // TWIPS_PER_PIXEL, height // TWIPS_PER_PIXEL)
