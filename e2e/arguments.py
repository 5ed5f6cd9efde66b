"""The command line of the end-to-end scripts: the lessons' programs (--lesson NAME=PATH, once for
each lesson, as ctest passes them from the build's list of lessons), a folder for the screenshots
taken, and, where a script runs in parts that ctest runs side by side, which parts to run.

    PARTS = {"uptoss-C-1": ..., "closing": ...}            # the script's parts, defined once
    parser = arguments.parser(__doc__, parts=PARTS)
    parser.add_argument(...)                               # what only this script takes
    args = arguments.parse(parser)                         # the screenshots' folder made
    args.lessons["uptoss"]                                 # the path given for uptoss

With parts, `--list-parts` prints the names of the parts, one a line, and ends the script: the
build registers each as a test of its own from that listing (e2e/CMakeLists.txt), and the test
*_parts_registered (e2e/parts_registered.py) fails when a part is never registered. A part that
runs only under some launchers is listed with --list-parts LAUNCHER only (parts_under).
"""

import argparse
import os
import sys


class Lessons(dict):
    """{lesson: program path}, in the order given; a lesson that was not given fails naming the
    argument that would have given it."""

    def __missing__(self, name):
        raise KeyError(f"no --lesson {name}=PATH was given (the lessons given: "
                       f"{', '.join(self) or 'none'})")


def lesson_argument(text):
    name, equals, path = text.partition("=")
    if not equals or not name or not path:
        raise argparse.ArgumentTypeError(f"{text!r} is not NAME=PATH")
    return name, path


def parser(doc, parts=None, lessons=True):
    """parts: the script's parts by name (a dict or a list), in the order they run; lessons:
    whether --lesson is taken (True: and at least one needed; "optional")."""
    made = argparse.ArgumentParser(description=doc.strip().splitlines()[0] if doc else None)
    if lessons:
        made.add_argument("--lesson", dest="lesson_paths", action="append", default=[],
                          type=lesson_argument, metavar="NAME=PATH",
                          help="a lesson's program; once for each lesson")
        made.set_defaults(lessons_required=lessons is True)
    made.add_argument("--screenshots", "--save", dest="screenshots",
                      help="a folder for the screenshots taken, as PNG")
    if parts is not None:
        made.set_defaults(all_parts=list(parts))
        made.add_argument("--step", action="append", choices=list(parts),
                          help="run only this part (all when none is named); may be given more "
                               "than once")
        made.add_argument("--list-parts", nargs="?", const="", metavar="LAUNCHER",
                          help="print the parts, one a line, and end; with LAUNCHER, those that "
                               "run under it")
    return made


def parts_under(parts, launcher, only):
    """The parts that run under launcher ("" for none): only maps a part to the launchers it runs
    under alone; every other part runs under any."""
    return [part for part in parts if part not in only or launcher in only[part]]


def parse(made, only=None):
    """The arguments; --list-parts answered here (only: as for parts_under). The screenshots'
    folder is made."""
    if made.get_default("all_parts") is not None:
        # Answered before the other arguments are read: a listing needs none of them.
        listing = argparse.ArgumentParser(add_help=False)
        listing.add_argument("--list-parts", nargs="?", const="")
        asked, _ = listing.parse_known_args()
        if asked.list_parts is not None:
            for part in parts_under(made.get_default("all_parts"), asked.list_parts, only or {}):
                print(part)
            sys.exit(0)
    args = made.parse_args()
    if hasattr(args, "lesson_paths"):
        args.lessons = Lessons()
        for name, path in args.lesson_paths:
            if name in args.lessons:
                made.error(f"--lesson {name} given twice")
            args.lessons[name] = path
        if not args.lessons and made.get_default("lessons_required"):
            made.error("no lesson given: --lesson NAME=PATH, once for each lesson")
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    return args
