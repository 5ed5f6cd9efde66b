"""The command line of the end-to-end scripts: both programs' paths, a folder for the screenshots
taken, and, where a script runs in parts that ctest runs side by side, which parts to run.

    parser = arguments.parser(__doc__, steps=["uptoss", "sidetoss"])
    parser.add_argument(...)                       # what only this script takes
    args = arguments.parse(parser)                 # the screenshots' folder made
"""

import argparse
import os


def parser(doc, steps=None, programs_required=True):
    made = argparse.ArgumentParser(description=doc.strip().splitlines()[0] if doc else None)
    made.add_argument("--uptoss", required=programs_required, help="the uptoss program")
    made.add_argument("--sidetoss", required=programs_required, help="the sidetoss program")
    made.add_argument("--screenshots", "--save", dest="screenshots",
                      help="a folder for the screenshots taken, as PNG")
    if steps is not None:
        made.add_argument("--step", action="append", choices=list(steps),
                          help="run only this part (all when none is named); may be given more "
                               "than once")
    return made


def parse(made):
    args = made.parse_args()
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    return args
