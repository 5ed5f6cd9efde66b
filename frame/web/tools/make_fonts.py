"""The page's fonts: Liberation Serif (the metric twin of Times New Roman, with Cyrillic), each face
the pages use cut down to the letters it must show, renamed and compressed to WOFF2, written as
the style sheet's @font-face rules with the fonts inside, and the fonts' licence beside them.

    /usr/bin/python3 make_fonts.py --captions FILE... --template PAGE --shell OUT --licence OUT
                                   [--fonts DIR] [--copyright FILE] [--woff2-dir DIR]

The rules take the place of @FONT_FACES@ in the page template; the result is the page shell the
compiler puts the program into.

A face that only shows fixed captions keeps the letters of the captions (every character inside a
string literal of the --captions files), the digits and &, and the letters FreeType's automatic
hinter measures a face by (AUTOHINT_LETTERS); a face that shows typed text (the text boxes, and the
numbers a picture box prints) keeps Latin, Cyrillic and the usual punctuation whole.

The fonts are under the SIL Open Font License 1.1, whose reserved font name "Liberation" a
modified version (a subset is one) may not carry: the subsets are named "Lesson Serif". Their
copyright and licence records stay; the licence text is written out from Debian's copyright file.
"""

import argparse
import base64
import io
import os
import re

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Lesson Serif"

# (file, CSS weight, CSS style, style name, shows typed text)
FACES = [
    ("LiberationSerif-Regular.ttf", 400, "normal", "Regular", False),
    ("LiberationSerif-Bold.ttf", 700, "normal", "Bold", True),
    ("LiberationSerif-BoldItalic.ttf", 700, "italic", "Bold Italic", False),
]

# Printable ASCII, the Cyrillic of Russian and its neighbours, and the punctuation of Russian text.
WHOLE_ALPHABETS = [*range(0x20, 0x7F), *range(0x400, 0x460), 0xA0, 0xAB, 0xB0, 0xBB, 0xD7, 0x2013,
                   0x2014, *range(0x2018, 0x201F), 0x2026, 0x2116, 0x2212]

# The letters FreeType's automatic hinter (src/autofit, FreeType 2.12.1 as Debian 12 ships it)
# takes a face's alignment zones and standard stem widths from, for the two scripts the captions
# use: the blue strings of Latin and Cyrillic (afblue.dat) and their standard characters
# (afscript.h, "o O 0" and "о О"). A subset that lacks them is hinted against other zones, and
# its captions land a pixel off where an engine hints through it (the browsers' light hinting).
AUTOHINT_LETTERS = ("THEZOCQS" "HEZLOCUS" "fijkdbh" "uvxzoesc" "nrxzoesc" "pqgjy" "oO0"
                    "БВЕПЗОСЭ" "БВЕШЗОСЭ" "хпншезос" "руф" "оО")

# Name records kept as they are: copyright, licence description, licence URL.
KEPT_NAMES = {0, 13, 14}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def caption_letters(paths):
    # The digits and & (a number's hexadecimal prefix, &H) stay too: a caption's number never
    # falls back to another face.
    letters = {ord(c) for c in " &0123456789" + AUTOHINT_LETTERS}
    for path in paths:
        with open(path, encoding="utf-8") as source:
            for literal in LITERAL.findall(source.read()):
                letters.update(ord(c) for c in literal if ord(c) >= 0x20)
    return sorted(letters)


def rename(font, style):
    """Our own family name in every record that names the font; the reserved name nowhere."""
    names = font["name"]
    version = names.getDebugName(5) or "Version 1"
    postscript = f"{FAMILY.replace(' ', '')}-{style.replace(' ', '')}"
    kept = [record for record in names.names if record.nameID in KEPT_NAMES]
    names.names = kept
    for name_id, text in ((1, FAMILY), (2, style), (3, f"{postscript};{version}"),
                          (4, f"{FAMILY} {style}"), (5, version), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    if "CFF " in font:
        raise SystemExit("unexpected CFF font")


def make_face(path, letters, style):
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    # The face's own TrueType instructions stay. Chromium never runs them (FreeType's light
    # hinting), but WebKitGTK does, and lays a face without them out through FreeType's
    # automatic hinter, whose advances are wider: a caption 26 letters long of Bold at 24 px grew
    # by 3 px, running into the subscript placed after it. With them, every engine lays out the
    # subset exactly as the installed Liberation Serif (e2e/web/page_test.py, step fonts).
    options.hinting = True
    # The face keeps its own dates: saved with today's, two builds of one commit would differ.
    font = TTFont(path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=letters)
    subsetter.subset(font)
    rename(font, style)
    font.flavor = "woff2"
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def licence_text(copyright_path):
    """The copyright statement and the licence from Debian's machine-readable copyright file."""
    lines = []
    with open(copyright_path, encoding="utf-8") as source:
        inside = False
        for line in source:
            if line.startswith("Files: *"):
                inside = True
                continue
            if inside and line.startswith("Files:"):
                break
            if inside:
                lines.append(line)
    text = []
    for line in lines:
        if line.startswith(" "):
            line = line[1:]
            text.append("" if line.strip() == "." else line.rstrip("\n"))
        else:
            text.append(line.rstrip("\n"))
    return "Liberation Serif, subset and renamed \"Lesson Serif\" for these pages\n\n" + \
        "\n".join(text).strip() + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fonts", default="/usr/share/fonts/truetype/liberation2")
    parser.add_argument("--captions", nargs="+", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--copyright", default="/usr/share/doc/fonts-liberation2/copyright")
    parser.add_argument("--woff2-dir", help="also write each face's WOFF2 file here")
    args = parser.parse_args()

    captions = caption_letters(args.captions)
    rules = []
    for file, weight, style, style_name, typed in FACES:
        data = make_face(os.path.join(args.fonts, file), WHOLE_ALPHABETS if typed else captions,
                         style_name)
        if args.woff2_dir:
            os.makedirs(args.woff2_dir, exist_ok=True)
            with open(os.path.join(args.woff2_dir, file.replace("Liberation", "Lesson")
                                   .replace(".ttf", ".woff2")), "wb") as out:
                out.write(data)
        encoded = base64.b64encode(data).decode("ascii")
        rules.append(f'@font-face{{font-family:"{FAMILY}";font-weight:{weight};'
                     f'font-style:{style};src:url(data:font/woff2;base64,{encoded}) '
                     f'format("woff2")}}')
    with open(args.template, encoding="utf-8") as template:
        page = template.read()
    if page.count("@FONT_FACES@") != 1:
        raise SystemExit(f"{args.template}: no single @FONT_FACES@")
    with open(args.shell, "w", encoding="utf-8") as out:
        out.write(page.replace("@FONT_FACES@", "\n".join(rules)))
    with open(args.licence, "w", encoding="utf-8") as out:
        out.write(licence_text(args.copyright))


if __name__ == "__main__":
    main()
