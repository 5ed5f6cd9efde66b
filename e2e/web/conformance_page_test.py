"""The platform conformance suite in a real browser: opens the page the C++ suite was built into
(frame/web/tests/conformance_test.cpp, frame_web_conformance.html) from file:// in a private
browser of the engine (engines.py; headless Chromium unless told, the network off), waits for it
to finish and passes on its GoogleTest report and status.

    PYTHONPATH=e2e/web /usr/bin/python3 e2e/web/conformance_page_test.py --page PAGE \
        [--engine chromium|firefox|webkit]

Exits with the suite's status: 0 when every test passed, 1 otherwise, 2 when the page never
finished (its console is printed).
"""

import argparse
import os
import sys
import time

from engines import ENGINES, open_browser

FINISH_WAIT = 120  # seconds for the whole suite, on a busy machine


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", required=True, help="the built conformance page")
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    args = parser.parse_args()
    with open_browser(args.engine, lang="ru-RU") as browser:
        browser.get("file://" + os.path.abspath(args.page))
        deadline = time.monotonic() + FINISH_WAIT
        status = None
        while time.monotonic() < deadline:
            status = browser.js("return document.documentElement.dataset.conformance || null")
            if status is not None:
                break
            time.sleep(0.05)
        output = browser.js("return (window.lessonTestOutput || []).join('\\n')")
        print(output)
        if status is None:
            print(f"the page did not finish its suite within {FINISH_WAIT} s in {args.engine}; "
                  f"console: {browser.console()}", file=sys.stderr)
            return 2
        if "[  PASSED  ]" not in output:
            print("the page reported no passed tests", file=sys.stderr)
            return 1
        return 0 if status == "0" else 1


if __name__ == "__main__":
    sys.exit(main())
