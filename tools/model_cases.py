#!/usr/bin/env python3
"""Writes the case tables that the chain tests of both programs read.

Each row holds input texts as a pupil types them and the texts (and exact bits) the window must
show for them. The expected values are computed here, independently of the C++ code:

- a text is read with float(), which rounds correctly to the nearest double, like the window;
- double arithmetic is Python's float arithmetic (IEEE 754 binary64, round to nearest, ties to
  even), one operation at a time in the order the models take;
- rounding to single is struct.pack('<f', ...), which rounds to nearest, ties to even; an
  OverflowError or an infinite or NaN result is an overflow;
- the square root is math.sqrt, correctly rounded;
- a result box's text comes from '%.6e' or '%.14e' (correctly rounded on the exact binary value)
  rewritten by the box's rule: no trailing zeros, no separator for a whole value, the exponent
  form "1.234568E+07" from 10^7 on for a single (10^15 for a double) and below 10^-4.

The output is deterministic (fixed seed): run it again and git diff shows nothing.

Usage: tools/model_cases.py [repository root]
"""

import math
import os
import random
import struct
import sys

OVERFLOW = "overflow"
DIVISION_BY_ZERO = "division-by-zero"


class Failure(Exception):
    def __init__(self, kind):
        super().__init__(kind)
        self.kind = kind


# --- arithmetic -------------------------------------------------------------------------------


def read_number(text):
    """The double a text box's text gives; only texts that float() reads as the window does."""
    return float(text) if text else 0.0


def to_single(value):
    """The single nearest to a double, ties to even; raises Failure on overflow."""
    try:
        single = struct.unpack("<f", struct.pack("<f", value))[0]
    except OverflowError:
        raise Failure(OVERFLOW) from None
    if not math.isfinite(single):
        raise Failure(OVERFLOW)
    return single


def checked(value, round_to_single):
    """A value of one field, or None for an overflow."""
    try:
        if round_to_single:
            return to_single(value)
        if not math.isfinite(value):
            raise Failure(OVERFLOW)
        return value
    except Failure:
        return None


def single_bits(value):
    return "%08x" % struct.unpack("<I", struct.pack("<f", value))[0]


def double_bits(value):
    return "%016x" % struct.unpack("<Q", struct.pack("<d", value))[0]


# --- number to text ---------------------------------------------------------------------------


def number_text(value, digits):
    """The text of a value rounded to `digits` significant digits, with a point."""
    if value == 0:
        return "0"
    mantissa, exponent = ("%.*e" % (digits - 1, value)).split("e")
    exponent = int(exponent)
    sign = "-" if mantissa.startswith("-") else ""
    figures = mantissa.lstrip("-").replace(".", "").rstrip("0")
    if exponent < -4 or exponent >= digits:
        text = figures[0]
        if len(figures) > 1:
            text += "." + figures[1:]
        return "%s%sE%s%02d" % (sign, text, "-" if exponent < 0 else "+", abs(exponent))
    if exponent >= 0:
        whole = figures[: exponent + 1].ljust(exponent + 1, "0")
        fraction = figures[exponent + 1 :]
    else:
        whole = "0"
        fraction = "0" * (-exponent - 1) + figures
    return sign + whole + ("." + fraction if fraction else "")


def single_text(value):
    return number_text(value, 7)


def double_text(value):
    return number_text(value, 15)


# --- the two models -----------------------------------------------------------------------------


def throw_row(V0_text, t_text):
    V0 = read_number(V0_text)
    t = read_number(t_text)
    g = 10.0
    p1 = V0 * t
    p2 = g * t
    p3 = p2 * t
    p4 = p3 / 2
    H = checked(p1 - p4, True)
    velocity = V0 - g * t
    V = checked(velocity, False)
    kinetic = (velocity * velocity) / 2
    total = (V0 * V0) / 2
    Ek = checked(kinetic, True)
    Ep = checked(total - kinetic, True)
    E = checked(total, True)
    return [
        V0_text,
        t_text,
        OVERFLOW if H is None else single_text(H),
        OVERFLOW if V is None else double_text(V),
        OVERFLOW if H is None else single_bits(H),
        OVERFLOW if V is None else double_bits(V),
    ] + [OVERFLOW if x is None else single_bits(x) for x in (Ek, Ep, E)]


G_SINGLE = struct.unpack("<f", struct.pack("<f", 9.8))[0]
assert G_SINGLE == 9.80000019073486328125


def experiment_row(h_text, s_text, t_text):
    h = read_number(h_text)
    s = read_number(s_text)
    t = read_number(t_text)
    try:
        t = to_single(t)
        if t == 0:
            raise Failure(OVERFLOW if s == 0 else DIVISION_BY_ZERO)
        V0 = to_single(s / t)
        Vy = to_single(t * G_SINGLE)
        V = to_single(math.sqrt(V0 * V0 + Vy * Vy))
        E0 = to_single(G_SINGLE * h + (V0 * V0) / 2)
        E = to_single((V * V) / 2)
    except Failure as failure:
        return [h_text, s_text, t_text, failure.kind]
    return (
        [h_text, s_text, t_text]
        + [single_text(x) for x in (V0, V, E0, E)]
        + [single_bits(x) for x in (V0, Vy, V, E0, E)]
    )


# --- input texts ------------------------------------------------------------------------------


def render(rng, mantissa, exponent, negative=False, allow_plus=True):
    """A text of mantissa·10^exponent in one of the forms a pupil may type."""
    figures = str(mantissa)
    sign = "-" if negative else ("+" if allow_plus and rng.random() < 0.03 else "")
    point = len(figures) + exponent  # digits before the point
    if rng.random() < 0.2 or point > 22 or point < -8:
        # exponent form, the point after the first figure or none at all
        letter = rng.choice("eE")
        if len(figures) > 1 and rng.random() < 0.8:
            body = figures[0] + "." + figures[1:]
            shown = point - 1
        else:
            body = figures
            shown = exponent
        exp_sign = "-" if shown < 0 else rng.choice(["", "+"])
        width = rng.choice([1, 2]) if abs(shown) < 10 else 1
        return sign + body + letter + exp_sign + str(abs(shown)).rjust(width, "0")
    if point <= 0:
        lead = rng.choice(["0", ""]) if rng.random() < 0.2 else "0"
        return sign + lead + "." + "0" * (-point) + figures
    if point >= len(figures):
        text = figures + "0" * (point - len(figures))
        return sign + text + ("." if rng.random() < 0.03 else "")
    return sign + figures[:point] + "." + figures[point:]


def decimal(rng, digits, lo, hi, negative=False):
    """A number of `digits` significant figures (the last one non-zero) in [10^lo, 10^hi)."""
    mantissa = rng.randrange(10 ** (digits - 1), 10**digits)
    while digits > 1 and mantissa % 10 == 0:
        mantissa = rng.randrange(10 ** (digits - 1), 10**digits)
    exponent = rng.randint(lo, hi - 1) - (digits - 1)
    return render(rng, mantissa, exponent, negative)


def fixed(rng, lo, hi, places):
    """A decimal in [lo, hi] with `places` digits after the point, as typed in class."""
    units = rng.randint(round(lo * 10**places), round(hi * 10**places))
    text = "%.*f" % (places, units / 10**places)
    return text.rstrip("0").rstrip(".") if rng.random() < 0.7 else text


def around(rng, centre, spread_digits, negative=False):
    """A text of 8 to 17 figures close to `centre` (within about 10^-spread_digits of it)."""
    figures = rng.randint(8, 17)
    value = centre * (1 + rng.uniform(-1, 1) * 10.0**-spread_digits)
    text = "%.*e" % (figures - 1, value)
    return ("-" if negative else "") + text.replace("e+", "e").replace("e", rng.choice("eE"))


def sign(rng, p=0.25):
    return rng.random() < p


FLT_MAX = float.fromhex("0x1.fffffep+127")


def throw_inputs(rng):
    rows = [("20", ""), ("", ""), ("", "1"), ("", "0"), ("20", "-0"), ("20", "0.0")]
    for _ in range(300):  # the preset speed and the times the window invites
        rows.append(("20", fixed(rng, 0, 4, rng.randint(1, 4))))
    for _ in range(200):  # whole speeds, times up to and past the landing
        rows.append((str(rng.randint(0, 60)), fixed(rng, -1, 13, rng.randint(1, 6))))
    for _ in range(300):  # decimals of 1 to 6 figures, either sign
        rows.append(
            (
                decimal(rng, rng.randint(1, 6), -2, 3, sign(rng)),
                decimal(rng, rng.randint(1, 6), -3, 2, sign(rng)),
            )
        )
    for _ in range(100):  # long digit strings
        rows.append(
            (
                decimal(rng, rng.randint(7, 17), 0, 3, sign(rng, 0.1)),
                decimal(rng, rng.randint(7, 17), -2, 1, sign(rng, 0.1)),
            )
        )
    for _ in range(100):  # tiny speeds and times, down into the subnormals
        rows.append(
            (
                decimal(rng, rng.randint(1, 6), -320, -3, sign(rng)),
                decimal(rng, rng.randint(1, 6), -320, 1, sign(rng)),
            )
        )
    for _ in range(100):  # large speeds and times
        rows.append(
            (
                decimal(rng, rng.randint(1, 6), 3, 40, sign(rng)),
                decimal(rng, rng.randint(1, 6), -30, 25, sign(rng)),
            )
        )
    edge_speed = math.sqrt(2 * FLT_MAX)  # Ek and E leave the single range beyond it
    for _ in range(120):
        rows.append((around(rng, edge_speed, rng.randint(5, 9), sign(rng, 0.5)), "0"))
    for _ in range(80):  # V = V0 - g·t near the edge, so Ek leaves the range while E stays
        t = decimal(rng, rng.randint(1, 3), 16, 19)
        rows.append((around(rng, edge_speed - 10 * read_number(t), 7), t))
    edge_time = math.sqrt(FLT_MAX / 5)  # H = -5t² leaves the single range beyond it
    for _ in range(120):
        rows.append(("0", around(rng, edge_time, rng.randint(5, 9), sign(rng, 0.5))))
    for _ in range(60):  # V0² and V0·t leave the double range
        rows.append(
            (
                around(rng, 1.3407807929942596e154, rng.randint(3, 8), sign(rng)),
                decimal(rng, rng.randint(1, 4), -2, 2, sign(rng)),
            )
        )
    for _ in range(60):  # V0 - g·t leaves the double range
        rows.append(
            (
                around(rng, -1.7e308, 2),
                decimal(rng, rng.randint(1, 4), 305, 308),
            )
        )
    for centre in (1e15, 1e-4):  # where V, a double, turns to the exponent form
        for _ in range(40):
            rows.append((around(rng, centre, rng.randint(12, 17), sign(rng)), "0"))
    for _ in range(40):  # where H, a single, turns to the exponent form
        rows.append((around(rng, 1e7 + 5, rng.randint(6, 9)), "1"))
    return rows


def experiment_inputs(rng):
    rows = [
        ("1", "1", "1"),
        ("", "", "1"),
        ("", "", ""),
        ("", "2", ""),
        ("", "2", "0"),
        ("", "2", "-0"),
        ("1", "0", "0.0"),
    ]
    for _ in range(400):  # classroom measurements
        rows.append(
            (
                fixed(rng, 0.2, 3, rng.randint(1, 3)),
                fixed(rng, 0.1, 6, rng.randint(1, 3)),
                fixed(rng, 0.05, 1.5, rng.randint(1, 3)),
            )
        )
    for _ in range(300):  # decimals of 1 to 6 figures, either sign
        rows.append(
            tuple(decimal(rng, rng.randint(1, 6), -3, 4, sign(rng)) for _ in range(3))
        )
    for _ in range(60):  # long digit strings
        rows.append(
            tuple(decimal(rng, rng.randint(7, 17), -1, 2, sign(rng, 0.1)) for _ in range(3))
        )
    half_smallest = 2.0**-150  # a time this small or smaller is 0 in single
    for _ in range(80):  # times near 0 in single: division by zero, 0 / 0, or a huge V0
        s = rng.choice(["0", "1", "2", decimal(rng, 3, -60, -40)])
        rows.append(("1", s, around(rng, half_smallest * rng.choice([1, 2, 3]), 1, sign(rng))))
    for _ in range(40):  # tiny times and distances: subnormal speeds, energies that underflow
        rows.append(
            (
                decimal(rng, 2, -330, -30, sign(rng)),
                decimal(rng, rng.randint(1, 4), -330, -20, sign(rng)),
                decimal(rng, rng.randint(1, 4), -44, -10, sign(rng)),
            )
        )
    for _ in range(60):  # times near the largest single
        rows.append(("0", "0", around(rng, FLT_MAX, rng.randint(6, 9), sign(rng))))
    for _ in range(60):  # s / t near the largest single
        t = decimal(rng, rng.randint(1, 3), -10, 2)
        rows.append(("0", around(rng, FLT_MAX * read_number(t), 7), t))
    edge_speed = math.sqrt(2 * FLT_MAX)  # V0²/2 and V²/2 leave the single range beyond it
    for _ in range(60):
        rows.append(("0", around(rng, edge_speed, rng.randint(5, 8), sign(rng)), "1"))
    for _ in range(60):  # g·h near the largest single
        rows.append((around(rng, FLT_MAX / G_SINGLE, rng.randint(5, 8), sign(rng)), "1", "1"))
    for _ in range(60):  # Vy and V near the largest single
        t = around(rng, FLT_MAX / G_SINGLE / rng.choice([1, 1.2, 1.5]), 3)
        rows.append(("0", rng.choice(["0", "1", "2.5e75"]), t))
    for centre in (1e7, 1e-4):  # where V0 turns to the exponent form
        for _ in range(40):
            rows.append(("0", around(rng, centre, rng.randint(5, 9), sign(rng)), "1"))
    return rows


def write_table(path, header, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as table:
        for line in header:
            table.write("# " + line + "\n")
        for row in rows:
            table.write("\t".join(row) + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    rng = random.Random(20240517)
    write_table(
        os.path.join(root, "uptoss/tests/data/throw_cases.tsv"),
        [
            "Written by tools/model_cases.py; do not edit.",
            "Text1 (V0)\tText4 (t)\tText3 (H)\tText2 (V)\tH bits\tV bits\tEk bits\tEp bits\tE bits",
            "Every value that leaves its range reads overflow.",
        ],
        [throw_row(*inputs) for inputs in throw_inputs(rng)],
    )
    write_table(
        os.path.join(root, "sidetoss/tests/data/experiment_cases.tsv"),
        [
            "Written by tools/model_cases.py; do not edit.",
            "Text1 (h)\tText2 (s)\tText3 (t)\tText4 (V0)\tText5 (V)\tText6 (E0)\tText7 (E)"
            "\tV0 bits\tVy bits\tV bits\tE0 bits\tE bits",
            "A failed computation reads overflow or division-by-zero in place of the results.",
        ],
        [experiment_row(*inputs) for inputs in experiment_inputs(rng)],
    )


if __name__ == "__main__":
    main()
