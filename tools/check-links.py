#!/usr/bin/python3
"""Checks that every link of the pages resolves: each relative link of README.md, CONTRIBUTING.md
and docs/*.md names a file or folder of the checkout, and each #anchor a heading (as the page
shows it, GitHub's way) or an <a id> of the page it points into. Links to other sites are not
followed (there may be no network). Prints each broken link with its page and line; exits 1 if
there is one.

    tools/check-links.py [PAGE...]
"""

import os
import re
import sys

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
PAGES = ["README.md", "CONTRIBUTING.md"]
LINK = re.compile(r"!?\[(?:[^\]\[]|\[[^\]]*\])*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
ANCHOR = re.compile(r"<a\s+(?:id|name)=\"([^\"]+)\"")
FENCE = re.compile(r"^\s*(```|~~~)")


def slug(heading):
    """The anchor GitHub gives a heading: lower case, markup and punctuation dropped, each space
    a hyphen."""
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[*_]", "", text).strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def prose_lines(path):
    """(number, line) of each line outside fenced code blocks."""
    inside = False
    with open(path, encoding="utf-8") as page:
        for number, line in enumerate(page, 1):
            if FENCE.match(line):
                inside = not inside
                continue
            if not inside:
                yield number, line


def anchors(path, cache={}):
    if path not in cache:
        found, seen = set(), {}
        for _, line in prose_lines(path):
            match = HEADING.match(line)
            if match:
                base = slug(match.group(2))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else f"{base}-{count}")
            found.update(ANCHOR.findall(line))
        cache[path] = found
    return cache[path]


def broken_links(page):
    """(line, link, why) of each link of page that does not resolve."""
    path = os.path.join(ROOT, page)
    for number, line in prose_lines(path):
        for target in LINK.findall(re.sub(r"`[^`]*`", "", line)):
            if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                continue  # another site, or mail
            file_part, _, anchor = target.partition("#")
            goal = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) \
                if file_part else path
            if not os.path.realpath(goal).startswith(ROOT + os.sep):
                yield number, target, "points outside the checkout"
            elif not os.path.exists(goal):
                yield number, target, "no such file"
            elif anchor and (not goal.endswith(".md") or anchor not in anchors(goal)):
                yield number, target, f"no heading or anchor #{anchor} there"


def main():
    pages = sys.argv[1:] or PAGES + sorted(
        os.path.join("docs", name) for name in os.listdir(os.path.join(ROOT, "docs"))
        if name.endswith(".md"))
    broken = 0
    for page in pages:
        for number, target, why in broken_links(page):
            print(f"{page}:{number}: ({target}) {why}")
            broken += 1
    if broken:
        print(f"{broken} broken link(s)")
        return 1
    print(f"links: {len(pages)} pages, every link resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main())
