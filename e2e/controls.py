"""Where the controls of both lessons lie, as their descriptions give it: the table that
control_places (e2e/control_places) writes at build time, named by LESSON_CONTROL_PLACES (CMake
sets it for every end-to-end test and the pages' tests).

    controls.point("uptoss", "Text4", 500, 300)    # pixels of the client area, 500 twips right
                                                   # of Text4's left edge and 300 below its top
    controls.rectangle("uptoss", "Label6")         # (left, top, width, height) in pixels
    controls.client_size("uptoss")                 # the client area's (width, height), pixels
    controls.described("uptoss")                   # the form, every control, the tab order

A point or rectangle is looked up when it is first used (unpacked, indexed, compared), so that a
script can name its places at the top and still list its parts where no table has been written.
"""

import collections.abc
import functools
import math
import os

TWIPS_PER_PIXEL = 15


class NoTable(RuntimeError):
    pass


@functools.cache
def table():
    """{program: [fields of each control, the form first]}: each line's fields as a dict, with
    its name as "id", its container's as "container" (the form's name, "Form1", for the client
    area), numbers as ints."""
    path = os.environ.get("LESSON_CONTROL_PLACES")
    if not path or not os.path.isfile(path):
        raise NoTable(f"LESSON_CONTROL_PLACES={path!r} names no table of the controls' places "
                      "(the build writes it: control_places.tsv in the build folder)")
    found = {}
    with open(path) as lines:
        for line in lines:
            program, control, *fields = line.rstrip("\r\n").split("\t")
            # The form's own line comes first: what it holds is placed in its client area.
            form = found[program][0]["id"] if program in found else ""
            entry = {"id": control, "container": form}
            for field in fields:
                name, value = field.split("=", 1)
                entry[name] = int(value) if value.lstrip("-").isdigit() else value
            found.setdefault(program, []).append(entry)
    return found


@functools.cache
def places():
    """{(program, control): (left, top, width, height)} in twips from the client area's corner,
    of the form and each control placed in it or in frames (whose contents are placed from their
    outer edge); not of lines and images, drawn by coordinates, nor of what a picture box holds,
    placed inside its border."""
    found = {}
    for program, entries in table().items():
        by_id = {entry["id"]: entry for entry in entries}
        for entry in entries:
            if "left" not in entry or "width" not in entry:
                if entry["kind"] == "form":
                    found[(program, entry["id"])] = (0, 0, entry["width"], entry["height"])
                continue
            left, top = entry["left"], entry["top"]
            container = by_id.get(entry["container"])
            while container is not None and container["kind"] == "frame":
                left += container["left"]
                top += container["top"]
                container = by_id.get(container["container"])
            if container is None or container["kind"] == "form":
                found[(program, entry["id"])] = (left, top, entry["width"], entry["height"])
    return found


def described(program):
    """The form's fields, each control's (in the description's order) and the tab order (the
    controls' names), as the table gives them."""
    entries = table().get(program)
    if not entries:
        raise NoTable(f"the table has no program {program}")
    in_tab_order = sorted((entry for entry in entries if "tab" in entry),
                          key=lambda entry: entry["tab"])
    return entries[0], entries[1:], [entry["id"] for entry in in_tab_order]


def _place(program, control):
    try:
        return places()[(program, control)]
    except KeyError:
        raise NoTable(f"{program} has no control {control} placed in the table") from None


class _Looked(collections.abc.Sequence):
    """A tuple of numbers from the table, looked up on first use."""

    def __init__(self, look_up):
        self._look_up = look_up
        self._value = None

    def _tuple(self):
        if self._value is None:
            self._value = tuple(self._look_up())
        return self._value

    def __getitem__(self, index):
        return self._tuple()[index]

    def __len__(self):
        return len(self._tuple())

    def __eq__(self, other):
        return self._tuple() == tuple(other)

    def __hash__(self):
        return hash(self._tuple())

    def __repr__(self):
        return repr(self._tuple())


def point(program, control, right, down):
    """A point of the client area, in pixels: right and down twips from the control's corner."""
    def look_up():
        left, top, _, _ = _place(program, control)
        return ((left + right) // TWIPS_PER_PIXEL, (top + down) // TWIPS_PER_PIXEL)
    return _Looked(look_up)


def logical_point(program, control, right, down):
    """The same point in logical pixels, unrounded, for a window scaled by a factor."""
    def look_up():
        left, top, _, _ = _place(program, control)
        return ((left + right) / TWIPS_PER_PIXEL, (top + down) / TWIPS_PER_PIXEL)
    return _Looked(look_up)


def scaled_point(program, control, right, down, scale):
    """point() in a window scaled by a factor: the device pixel the scaled layout puts it on,
    rounded half up as Qt rounds a scaled place."""
    left, top, _, _ = _place(program, control)
    return (math.floor((left + right) * scale / TWIPS_PER_PIXEL + 0.5),
            math.floor((top + down) * scale / TWIPS_PER_PIXEL + 0.5))


def rectangle(program, control):
    """The control's (left, top, width, height) in pixels of the client area."""
    def look_up():
        left, top, width, height = _place(program, control)
        return (left // TWIPS_PER_PIXEL, top // TWIPS_PER_PIXEL, width // TWIPS_PER_PIXEL,
                height // TWIPS_PER_PIXEL)
    return _Looked(look_up)


def client_size(program):
    """The form's client area as laid out: (width, height) in pixels."""
    form, _, _ = described(program)
    _, _, width, height = _place(program, form["id"])
    return (width // TWIPS_PER_PIXEL, height // TWIPS_PER_PIXEL)
