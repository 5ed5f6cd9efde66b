"""Puts a lesson's form into its linked page as markup, so that the browser paints the form
before it has parsed the page's script.

    /usr/bin/python3 form_markup.py PAGE MARKUP PLACE_SCRIPT

MARKUP is what page_markup writes for the lesson (frame/web/tools/page_markup.cpp): the title,
the page's colour and the form's HTML, one line each. The form goes first into the body, followed
by PLACE_SCRIPT (frame/web/shell/place.js) as an inline script, minified as the program's script
is (minify_script.py), which places and shows it in the viewport: the same text in every lesson's
page, so that the pages share its hash in a
Content-Security-Policy. The page's #needs text, its WebAssembly's data block and its script
follow. The title becomes the lesson's and the body takes the form's colour, as the program sets
them.

The page is rewritten in place; a page that already has a form, or not exactly one <title> and
one plain <body>, is an error (the build fails rather than ship a page that cannot start).
"""

import re
import sys

import minify_script
import page_file


def with_form(html, markup, place, where):
    lines = markup.split("\n")
    if len(lines) != 4 or lines[3] != "" or 'class="lesson-form"' not in lines[2]:
        raise SystemExit(f"{where}: the form's markup is not three lines with the form")
    title, background, form = lines[:3]
    if 'class="lesson-form"' in html:
        raise SystemExit(f"{where}: already has a form")
    if len(re.findall(r"<title>[^<]*</title>", html)) != 1 or html.count("<body>\n") != 1:
        raise SystemExit(f"{where}: not one <title> and one <body>")
    if "</script>" in place:
        raise SystemExit(f"{where}: the placing script may not end a script")
    html = re.sub(r"<title>[^<]*</title>", lambda _: f"<title>{title}</title>", html)
    body = f'<body style="background-color:{background}">\n{form}\n<script>{place}</script>\n'
    return html.replace("<body>\n", body, 1)


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    page, markup, place = sys.argv[1:]
    html = page_file.read(page)
    with open(markup, encoding="utf-8") as source:
        form = source.read()
    with open(place, encoding="utf-8") as source:
        script = minify_script.minified(source.read(), place)
    html = with_form(html, form, script, page)
    page_file.replace(page, html)
    return 0


if __name__ == "__main__":
    sys.exit(main())
