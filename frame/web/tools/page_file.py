"""Reading a built page and writing it back in place, for the steps after the link that rewrite it
(wasm_block.py, minify_script.py, form_markup.py). The new text goes to a file beside the page
that then replaces it, so that a step that fails leaves the page as it was, never half written."""

import os


def read(page):
    with open(page, encoding="utf-8") as source:
        return source.read()


def replace(page, html):
    with open(page + ".part", "w", encoding="utf-8") as out:
        out.write(html)
    os.replace(page + ".part", page)
