"""The cases both programs are checked with end to end, whatever shows them: the texts typed
and the texts read, as the program reads them. The expected results come from
tools/model_cases.py.
"""


# (V0 typed, t typed, V0 as read, t as read): a text box reads as far as the number goes.
UPTOSS_CASES = [
    ("20", "1.5", "20", "1.5"),
    ("20", "1.2345", "20", "1.2345"),
    ("20", "0.123456789", "20", "0.123456789"),
    ("20", "2,5", "20", "2"),
    ("-0.9", "0.5363", "-0.9", "0.5363"),
    ("+2.30484E+22", "4.9962e-13", "+2.30484E+22", "4.9962e-13"),
    ("1e20", "3", "1e20", "3"),
]


# (typed h, s, t), (as read h, s, t)
SIDETOSS_CASES = [
    (("1", "1", "1"), ("1", "1", "1")),
    (("1.2", "2", "0.5"), ("1.2", "2", "0.5")),
    (("1,2", "2", "0.5"), ("1", "2", "0.5")),
    (("0.85", "1.73", "0.42"), ("0.85", "1.73", "0.42")),
    (("2.3541E-2", ".038101", "8290"), ("2.3541E-2", ".038101", "8290")),
    (("", "2", ""), None),  # an empty t reads 0, as "0" does: the division by zero is checked with "0"
]


def regional(text, lang):
    """A result text as the program shows it under the regional settings of lang."""
    return text.replace(".", ",") if lang.startswith("ru_") else text
