"""The browser build's deliverables: both lesson pages, the index page naming them, and a zip of
the three with the fonts' licence and the Content-Security-Policy a site serving them must allow,
in one folder. Fails when a page is larger than a page may be: 180,000 bytes, 120,000 gzipped.

    /usr/bin/python3 tools/make-web-dist.py --pages PAGE... --index INDEX --licence TEXT
                                            --icon NAME=PNG... --dist DIR --zip ZIP

Each page gets its icon inside it (--icon uptoss.html=uptoss.png), a data: URL, so that a browser
asks its server for no /favicon.ico. The same inputs give the same bytes: the zip's entries have
fixed dates and order.

    /usr/bin/python3 tools/make-web-dist.py --update-docs FILE... --dist DIR

writes the policy of a built dist into the documents that quote it (README.md, or wherever the
browser's page of the documentation lives): each line that starts as the policy does is replaced.
The pages' tests fail while a document quotes another policy than the pages need.
"""

import argparse
import base64
import gzip
import hashlib
import os
import re
import shutil
import sys
import zipfile

MAX_BYTES = 180_000
MAX_GZIPPED = 120_000
POLICY_FILE = "content-security-policy.txt"
POLICY_START = "default-src 'none'; script-src "
# The executed scripts; the page's data block (<script type="application/octet-stream">, its
# WebAssembly) is never run, and a policy names it not.
SCRIPT = re.compile(r"<script>(.*?)</script>", re.S)


def script_hashes(page):
    """The CSP hash of each inline script of the page (its text as UTF-8), in order."""
    return ["sha256-" + base64.b64encode(hashlib.sha256(script.encode("utf-8")).digest())
            .decode("ascii") for script in SCRIPT.findall(page)]


def policy(hashes):
    """What the pages need and nothing more: their scripts by hash, WebAssembly compiled from
    their own bytes, their own style sheet and style attributes, fonts and the icon as data:
    URLs; no connection, frame, object or other source. A hash that pages share stands once:
    their scripts are the compiler's glue and the shell's, with the WebAssembly in a data block
    outside them, so that pages of different C++ have the same one."""
    scripts = " ".join(f"'{h}'" for h in dict.fromkeys(hashes))
    return (f"{POLICY_START}{scripts} 'wasm-unsafe-eval'; style-src 'unsafe-inline'; "
            "font-src data:; img-src data:")


def policy_text(hashes_by_page):
    every = [h for hashes in hashes_by_page.values() for h in hashes]
    lines = [
        "The Content-Security-Policy that a web site or learning system serving these pages must",
        "allow (as the Content-Security-Policy header, or a stricter one). One policy for every",
        "page:",
        "",
        policy(every),
        "",
        "The script of each page, by its hash ('unsafe-inline' in place of the hashes allows the",
        "pages too):",
        "",
    ]
    lines += [f"{name}: '{h}'" for name, hashes in hashes_by_page.items() for h in hashes]
    return "\n".join(lines) + "\n"


def with_icon(html, png, where):
    """The page with its icon as a data: URL, right after its character set."""
    anchor = '<meta charset="utf-8">\n'
    if html.count(anchor) != 1:
        raise SystemExit(f"{where}: no single {anchor.strip()}")
    with open(png, "rb") as source:
        encoded = base64.b64encode(source.read()).decode("ascii")
    link = f'<link rel="icon" type="image/png" href="data:image/png;base64,{encoded}">\n'
    return html.replace(anchor, anchor + link)


def update_docs(paths, dist):
    with open(os.path.join(dist, POLICY_FILE), encoding="utf-8") as source:
        line = next(text for text in source.read().splitlines() if text.startswith(POLICY_START))
    for path in paths:
        with open(path, encoding="utf-8") as source:
            text = source.read()
        updated = "\n".join(line if old.startswith(POLICY_START) else old
                            for old in text.split("\n"))
        if updated != text:
            with open(path, "w", encoding="utf-8") as out:
                out.write(updated)
            print(f"{path}: the policy updated")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", nargs="+")
    parser.add_argument("--index")
    parser.add_argument("--licence")
    parser.add_argument("--icon", nargs="+", default=[], metavar="NAME=PNG")
    parser.add_argument("--dist", required=True)
    parser.add_argument("--zip")
    parser.add_argument("--update-docs", nargs="+", metavar="FILE")
    args = parser.parse_args()
    if args.update_docs:
        return update_docs(args.update_docs, args.dist)
    if not (args.pages and args.index and args.licence and args.zip):
        parser.error("--pages, --index, --licence and --zip are needed")
    icons = dict(item.split("=", 1) for item in args.icon)

    os.makedirs(args.dist, exist_ok=True)
    too_large = []
    files = []
    hashes = {}
    for page in [*args.pages, args.index]:
        name = "index.html" if page == args.index else os.path.basename(page)
        with open(page, encoding="utf-8") as source:
            html = source.read()
        if name in icons:
            html = with_icon(html, icons[name], page)
        data = html.encode("utf-8")
        with open(os.path.join(args.dist, name), "wb") as out:
            out.write(data)
        files.append(name)
        if page == args.index:
            continue
        hashes[name] = script_hashes(html)
        gzipped = len(gzip.compress(data, 9, mtime=0))
        print(f"{name}: {len(data)} bytes, {gzipped} gzipped")
        if len(data) > MAX_BYTES or gzipped > MAX_GZIPPED:
            too_large.append(f"{name}: {len(data)} bytes ({gzipped} gzipped), at most "
                             f"{MAX_BYTES} ({MAX_GZIPPED})")
    licence = "OFL-Lesson-Serif.txt"
    shutil.copyfile(args.licence, os.path.join(args.dist, licence))
    files.append(licence)
    with open(os.path.join(args.dist, POLICY_FILE), "w", encoding="utf-8") as out:
        out.write(policy_text(hashes))
    files.append(POLICY_FILE)

    # The same bytes from the same files: fixed dates and order.
    folder = os.path.splitext(os.path.basename(args.zip))[0]
    with zipfile.ZipFile(args.zip + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for name in files:
            info = zipfile.ZipInfo(f"{folder}/{name}", date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(args.dist, name), "rb") as source:
                out.writestr(info, source.read())
    os.replace(args.zip + ".part", args.zip)
    if too_large:
        for line in too_large:
            print("too large:", line, file=sys.stderr)
        os.remove(args.zip)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
