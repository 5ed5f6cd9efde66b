"""The page's fonts: Liberation Serif (the metric twin of Times New Roman, with Cyrillic), each face
the pages use cut down to the letters it must show, renamed and compressed to WOFF2, written as
the style sheet's @font-face rules with the fonts inside, and the fonts' licence beside them.

    /usr/bin/python3 make_fonts.py --texts TABLE [--literals FACE=FILE]... --template PAGE
                                   --shell OUT --licence OUT
                                   [--fonts DIR] [--copyright FILE] [--woff2-dir DIR]

The rules take the place of @FONT_FACES@ in the page template; the result is the page shell the
compiler puts the program into.

A face that only shows fixed captions keeps the letters of the captions it shows, the digits and &,
and the letters FreeType's automatic hinter measures a face by (AUTOHINT_LETTERS); a face that
shows typed text (the text boxes, and the numbers a picture box prints) keeps Latin, Cyrillic and
the usual punctuation whole. The captions come from TABLE, which e2e/control_places writes from
the lessons' window descriptions (program, control, face, caption or typed, text; one line a
text), and from the string literals of each --literals FILE, shown in FACE ("bold italic"). A
text in a face the page does not embed, or typed text in a face that keeps only captions, is an
error: the build fails rather than ship a page whose letters fall back to another font.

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

# (file, CSS weight, CSS style, style name, shows typed text, its name in the texts' table)
FACES = [
    ("LiberationSerif-Regular.ttf", 400, "normal", "Regular", False, "regular"),
    ("LiberationSerif-Bold.ttf", 700, "normal", "Bold", True, "bold"),
    ("LiberationSerif-BoldItalic.ttf", 700, "italic", "Bold Italic", False, "bold italic"),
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


def shown_texts(table, literals):
    """{face: the texts it shows as captions}, and the faces that show typed text."""
    faces = {face[5] for face in FACES}
    captions = {face: [] for face in faces}
    typed = set()
    with open(table, encoding="utf-8") as rows:
        for number, row in enumerate(rows, 1):
            fields = row.rstrip("\n").split("\t")
            if len(fields) != 5 or fields[3] not in ("caption", "typed"):
                raise SystemExit(f"{table}:{number}: not program, control, face, shows, text")
            program, control, face, shows, text = fields
            if face == "platform":  # the platform's own font, not ours
                continue
            if face not in faces:
                raise SystemExit(f"{table}:{number}: {program} {control} in {face!r}, "
                                 "a face the page does not embed")
            captions[face].append(text)
            if shows == "typed":
                typed.add(face)
    for argument in literals:
        face, _, path = argument.partition("=")
        if face not in faces:
            raise SystemExit(f"--literals {argument}: no face {face!r}")
        with open(path, encoding="utf-8") as source:
            captions[face].extend(LITERAL.findall(source.read()))
    return captions, typed


def caption_letters(texts):
    # The digits and & (a number's hexadecimal prefix, &H) stay too: a caption's number never
    # falls back to another face.
    letters = {ord(c) for c in " &0123456789" + AUTOHINT_LETTERS}
    for text in texts:
        letters.update(ord(c) for c in text if ord(c) >= 0x20)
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
    parser.add_argument("--texts", required=True)
    parser.add_argument("--literals", action="append", default=[])
    parser.add_argument("--template", required=True)
    parser.add_argument("--shell", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--copyright", default="/usr/share/doc/fonts-liberation2/copyright")
    parser.add_argument("--woff2-dir", help="also write each face's WOFF2 file here")
    args = parser.parse_args()

    captions, typed_faces = shown_texts(args.texts, args.literals)
    rules = []
    for file, weight, style, style_name, typed, face in FACES:
        if face in typed_faces and not typed:
            raise SystemExit(f"{args.texts}: typed text in {face}, a face that keeps only captions")
        letters = caption_letters(captions[face])
        if typed:  # its captions too, should one use a letter beyond the alphabets
            letters = sorted(set(WHOLE_ALPHABETS) | set(letters))
        data = make_face(os.path.join(args.fonts, file), letters, style_name)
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
