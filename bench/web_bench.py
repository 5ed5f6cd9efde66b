#!/usr/bin/python3
"""The lesson pages in headless Chromium: each page's bytes and gzipped bytes, the time from the
navigation to the first paint (the Performance API's first-contentful-paint) and to a ready form
(the page's own "lesson-ready" mark, set once Load has run and the form is shown), and a click's
time to its result. Prints one Markdown table and the machine it ran on; not a test.

    bench/web_bench.py --dist build-web/dist [--runs 15] [--clicks 200] [--desktop-build build]

The pages load in turn, round after round, each in a fresh tab of one browser, after one round
that is not counted. A click: the button's click event dispatched by the page's script and timed
to the end of its handler (the results are in the boxes then), and to the next frame the browser
paints (two animation frames later), as the pupil sees it.

With --desktop-build, each round also starts the desktop programs of that build beside the pages
(uptoss's program, uptoss's page, sidetoss's program, sidetoss's page), each measured as
bench/run-bench.py measures it: from its start to the first picture the X server draws of it, in a
private X session (bench/first_damage).
"""

import argparse
import contextlib
import gzip
import importlib.util
import os
import platform
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e", "web"))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))
from chromium import Browser  # noqa: E402


def load_desktop_bench():
    path = os.path.join(HERE, "run-bench.py")
    found = importlib.util.spec_from_file_location("run_bench", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module

FIRST_PAINT_TARGET_MS = 300
CLICK_TARGET_MS = 16

PAGES = {
    "uptoss": {"inputs": {"Text4": "1.5"}, "result": "Text3"},
    "sidetoss": {"inputs": {"Text1": "1.2", "Text2": "2", "Text3": "0.5"}, "result": "Text4"},
}

TIMES = """
const paint = performance.getEntriesByName('first-contentful-paint')[0];
const ready = performance.getEntriesByName('lesson-ready')[0];
return [paint ? paint.startTime : null, ready ? ready.startTime : null];
"""

CLICKS = """
const [inputs, result, count] = arguments;
const done = arguments[arguments.length - 1];
for (const [id, text] of Object.entries(inputs)) document.getElementById(id).value = text;
const button = document.getElementById('Cmd1');
const handler = [], framed = [];
let i = 0;
function next() {
  if (i === count) { done([handler, framed]); return; }
  document.getElementById(result).value = '';
  const start = performance.now();
  button.click();
  handler.push(performance.now() - start);
  requestAnimationFrame(() => requestAnimationFrame(() => {
    framed.push(performance.now() - start);
    i++;
    setTimeout(next, 0);
  }));
}
next();
"""


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--clicks", type=int, default=200)
    parser.add_argument("--desktop-build", help="also start the desktop programs of this build")
    args = parser.parse_args()
    desktop = None
    if args.desktop_build:
        desktop = load_desktop_bench()
        build = os.path.abspath(args.desktop_build)
        programs = {lesson: [os.path.join(build, f"{lesson}/app/{lesson}")] for lesson in PAGES}
    desktop_starts = {lesson: [] for lesson in PAGES}

    rows = {}
    for lesson in PAGES:
        with open(os.path.join(args.dist, f"{lesson}.html"), "rb") as page:
            data = page.read()
        rows[lesson] = {"bytes": len(data), "gzipped": len(gzip.compress(data, 9)),
                        "paint": [], "ready": [], "handler": [], "framed": []}

    session = contextlib.nullcontext()
    if desktop:
        from xsession import XSession
        session = XSession(1280, 1024)
    with session as xsession, Browser("en-US") as browser:
        browser.driver.set_script_timeout(600)
        for round_number in range(args.runs + 1):
            for lesson in PAGES:
                if desktop:
                    elapsed, _, _ = desktop.start_once(build, programs[lesson], xsession.env)
                    if round_number > 0:
                        desktop_starts[lesson].append(elapsed / 1e6)
                browser.open(os.path.join(args.dist, f"{lesson}.html"))
                paint, ready = browser.js(TIMES)
                deadline = time.monotonic() + 5  # the first paint follows the ready form
                while paint is None and time.monotonic() < deadline:
                    time.sleep(0.01)
                    paint, ready = browser.js(TIMES)
                if round_number == 0:
                    continue  # warms the disk cache and the browser
                rows[lesson]["paint"].append(paint)
                rows[lesson]["ready"].append(ready)
        for lesson, page in PAGES.items():
            browser.open(os.path.join(args.dist, f"{lesson}.html"))
            handler, framed = browser.driver.execute_async_script(
                CLICKS, page["inputs"], page["result"], args.clicks)
            rows[lesson]["handler"] = handler[1:]
            rows[lesson]["framed"] = framed[1:]

    print(f"Headless Chromium, {args.runs} loads and {args.clicks} clicks a page; "
          f"{platform.node()}, {os.cpu_count()} cores, {platform.platform()}")
    print()
    print("| page | bytes | gzipped | first paint, ms | ready form, ms | click, handler, ms "
          "| click to next frame, ms |")
    print("|---|---|---|---|---|---|---|")
    over = []
    for lesson, row in rows.items():
        paint = median(row["paint"])
        handler = median(row["handler"])
        print(f"| {lesson}.html | {row['bytes']} | {row['gzipped']} | {paint:.1f} "
              f"| {median(row['ready']):.1f} | {handler:.2f} | {median(row['framed']):.1f} |")
        if paint > FIRST_PAINT_TARGET_MS:
            over.append(f"{lesson}: first paint {paint:.1f} ms, target {FIRST_PAINT_TARGET_MS}")
        if handler > CLICK_TARGET_MS:
            over.append(f"{lesson}: click {handler:.2f} ms, target {CLICK_TARGET_MS}")
    for lesson, starts in desktop_starts.items():
        if starts:
            print(f"| {lesson} (desktop program) | | | {median(starts):.1f} (start to the first "
                  f"picture) | | | |")
    print()
    print(f"Targets (medians): first paint at most {FIRST_PAINT_TARGET_MS} ms, a click at most "
          f"{CLICK_TARGET_MS} ms." + ("" if not over else " Over: " + "; ".join(over)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
