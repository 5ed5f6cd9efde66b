"""The browser build's deliverables: both lesson pages, the index page naming them, and a zip of
the three with the fonts' licence, in one folder. Fails when a page is larger than a page may be:
400 KB, 200 KB gzipped.

    /usr/bin/python3 tools/make-web-dist.py --pages PAGE... --index INDEX --licence TEXT
                                            --dist DIR --zip ZIP
"""

import argparse
import gzip
import os
import shutil
import sys
import zipfile

MAX_BYTES = 400 * 1024
MAX_GZIPPED = 200 * 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", nargs="+", required=True)
    parser.add_argument("--index", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--dist", required=True)
    parser.add_argument("--zip", required=True)
    args = parser.parse_args()

    os.makedirs(args.dist, exist_ok=True)
    too_large = []
    files = []
    for page in args.pages:
        with open(page, "rb") as source:
            data = source.read()
        gzipped = len(gzip.compress(data, 9, mtime=0))
        name = os.path.basename(page)
        print(f"{name}: {len(data)} bytes, {gzipped} gzipped")
        if len(data) > MAX_BYTES or gzipped > MAX_GZIPPED:
            too_large.append(f"{name}: {len(data)} bytes ({gzipped} gzipped), at most "
                             f"{MAX_BYTES} ({MAX_GZIPPED})")
        shutil.copyfile(page, os.path.join(args.dist, name))
        files.append(name)
    shutil.copyfile(args.index, os.path.join(args.dist, "index.html"))
    files.append("index.html")
    licence = "OFL-Lesson-Serif.txt"
    shutil.copyfile(args.licence, os.path.join(args.dist, licence))
    files.append(licence)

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
