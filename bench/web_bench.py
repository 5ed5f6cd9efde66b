#!/usr/bin/python3
"""The lesson pages in headless Chromium beside two peers made from each page itself, on a fast
processor and on slow ones: Chromium's own CPU throttling (the DevTools protocol's
Emulation.setCPUThrottlingRate) at 1x, 4x and 6x, as a cheap phone or an old school computer
runs the page. Prints Markdown tables and the machine it ran on; not a test.

    bench/web_bench.py --dist build-web/dist [--runs 30] [--presses 200] [--rates 1,4,6]
                       [--desktop-build build]

The peers, written into a temporary folder:
  empty   the page's head without its style sheet and script, and the page's title as the one line
          of its body (a first paint needs something to paint): what any page costs;
  static  the page's markup as its script leaves it once the form is shown (the live DOM, with the
          text boxes' values), its style sheet and fonts, and no script: what showing the form
          costs without the program. A press on its button writes the texts the real program
          writes for that press (read from the live page), by a listener the benchmark adds, so
          its press costs what writing the results costs.

Measured, each a median of --runs loads (the pages load in turn, round after round, in one tab,
after one round that is not counted):
  bytes, gzipped  the file, and gzip -9 of it;
  first paint     the navigation to the Performance API's first-contentful-paint;
  ready           the navigation to a press's result: as soon as the form is shown (the page's
                  data-ready; the static peer's parsed document) and painted, the inputs are set
                  and the button pressed; the time once the result is in its box (the handler has
                  returned);
  early press     on one more load of each page and of its static peer in each round (#early): a
                  press made as early as the page allows, once its button is in the document and
                  the page has painted, whether or not its program is ready; the time from the
                  navigation until the result is in its boxes (looked at each frame, and when the
                  page says it is ready).
Painted, for a press: a frame rendered once the button is in the document (one animation frame,
then a message), not the first-contentful-paint entry's observer, which the browser calls as a
task of low priority, on a page whose script is busy tens of milliseconds after the paint.
And on one more load of each page, --presses presses in a row (the first not counted):
  handler         the button's click() to the end of its handler (the results are in the boxes);
  next frame      the same start to the next frame the browser makes after the press: one
                  requestAnimationFrame, then a message (a MessageChannel task), which runs once
                  that frame's rendering is done.
The press's ratios to the static peer, and the first paint's to both, follow the tables.

With --desktop-build, each round at 1x also starts the desktop programs of that build beside the
pages, each measured as bench/run-bench.py measures it: from its start to the first picture the X
server draws of it, in a private X session (bench/first_damage).
"""

import argparse
import contextlib
import gzip
import importlib.util
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "e2e", "web"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from chromium import Browser  # noqa: E402


def load_desktop_bench():
    path = os.path.join(HERE, "run-bench.py")
    found = importlib.util.spec_from_file_location("run_bench", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


# Targets of a press at the slowest rate: the handler's 99th percentile, and the press to its
# next frame against the static peer's.
HANDLER_P99_TARGET_MS = 3
FRAME_TO_STATIC_TARGET = 1.1
# And of a load, at every rate: the first paint against the static peer's; and at the slowest,
# a press made as early as the page allows, from the navigation's start to its result.
PAINT_TO_STATIC_TARGET = 1.25
EARLY_PRESS_TARGET_MS = 200

PAGES = {
    "uptoss": {"inputs": {"Text4": "1.5"}},
    "sidetoss": {"inputs": {"Text1": "1.2", "Text2": "2", "Text3": "0.5"}},
}
KINDS = ("page", "static", "empty")
# Loaded once more each round with a press made as early as the page allows (#early).
EARLY = [("page", True), ("static", True)]

# Added to every document before its own script: records the first paint, and presses the button
# as soon as the form is shown and painted. The configuration of each file, by its name, is
# filled in below.
INSTRUMENT = """
(() => {
  const config = CONFIG[location.pathname.split('/').pop()];
  if (!config) return;
  const bench = window.lessonBench = {paint: null, ready: null, done: false};
  const early = location.hash === '#early';
  let shown = false, pressed = false, framed = false, framing = false;
  function setInputs() {
    for (const [id, text] of Object.entries(config.inputs))
      document.getElementById(id).value = text;
  }
  // Painted: a frame rendered once the button is in the document (an animation frame, then a
  // message, which runs once that frame's rendering is done). Not the paint entry's observer,
  // whose callback the browser runs as a task of low priority: while the page's script keeps the
  // thread busy it comes tens of milliseconds after the paint, and a pupil waits for no observer.
  function whenPainted() {
    if (framing || !document.getElementById('Cmd1')) return;
    framing = true;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        framed = true;
        if (early) pressEarly(); else press();
      };
      channel.port2.postMessage(0);
    });
  }
  function press() {
    if (pressed || !shown || !framed) return;
    pressed = true;
    setTimeout(() => {
      setInputs();
      document.getElementById('Cmd1').click();
      bench.ready = performance.now();
      bench.done = true;
    }, 0);
  }
  // A press as early as the page allows: once its button is there and the page has painted, with
  // its result timed once the boxes hold it (checked at each frame and when the page is ready).
  function resulted() {
    if (bench.done) return;
    for (const [id, text] of Object.entries(config.results)) {
      const box = document.getElementById(id);
      if (!box || box.value !== text) return;
    }
    bench.ready = performance.now();
    bench.done = true;
  }
  function watch() {
    resulted();
    if (!bench.done) requestAnimationFrame(watch);
  }
  function pressEarly() {
    if (pressed || !framed) return;
    pressed = true;
    setInputs();
    document.getElementById('Cmd1').click();
    watch();
  }
  new PerformanceObserver(list => {
    for (const entry of list.getEntries()) {
      if (entry.name !== 'first-contentful-paint') continue;
      bench.paint = entry.startTime;
      if (config.kind === 'empty') bench.done = true;
    }
  }).observe({type: 'paint', buffered: true});
  // (The document has no element yet.)
  new MutationObserver(() => {
    whenPainted();
    if (early && pressed) resulted();
    if (!early && config.kind === 'page' && document.documentElement.dataset.ready === 'form') {
      shown = true;
      press();
    }
  }).observe(document, {subtree: true, childList: true, attributes: true,
                        attributeFilter: ['data-ready']});
  if (config.kind === 'static') {
    document.addEventListener('DOMContentLoaded', () => {
      // The stand-in for the program: writes what the program writes for this press.
      document.getElementById('Cmd1').addEventListener('click', () => {
        for (const [id, text] of Object.entries(config.results))
          document.getElementById(id).value = text;
      });
      shown = true;
      if (early) resulted(); else press();
    });
  }
})();
"""

WAIT_DONE = """
const done = arguments[arguments.length - 1];
const deadline = performance.now() + 20000;
(function poll() {
  const bench = window.lessonBench;
  // Done once pressed (or, for the empty peer, painted) and the paint entry seen, which the
  // browser may tell after the press.
  if ((bench && bench.done && bench.paint !== null) || performance.now() > deadline)
    done(bench || null);
  else setTimeout(poll, 10);
})();
"""

# The live DOM as markup once the form is shown: the text boxes' values written into it, the
# scripts and the page's readiness left out.
SNAPSHOT = """
const clone = document.documentElement.cloneNode(true);
const live = document.querySelectorAll('input');
clone.querySelectorAll('input').forEach((input, i) => input.setAttribute('value', live[i].value));
clone.querySelectorAll('script').forEach(script => script.remove());
clone.removeAttribute('data-ready');
return '<!doctype html>\\n' + clone.outerHTML;
"""

PRESS_RESULTS = """
const [inputs] = arguments;
for (const [id, text] of Object.entries(inputs)) document.getElementById(id).value = text;
document.getElementById('Cmd1').click();
const out = {};
for (const box of document.querySelectorAll('input')) out[box.id] = box.value;
return out;
"""

PRESSES = """
const [inputs, count] = arguments;
const done = arguments[arguments.length - 1];
for (const [id, text] of Object.entries(inputs)) document.getElementById(id).value = text;
const button = document.getElementById('Cmd1');
const channel = new MessageChannel();
const handler = [], framed = [];
let start = 0;
channel.port1.onmessage = () => {
  framed.push(performance.now() - start);
  if (framed.length === count) done([handler, framed]);
  else setTimeout(press, 0);
};
function press() {
  start = performance.now();
  button.click();
  handler.push(performance.now() - start);
  requestAnimationFrame(() => channel.port2.postMessage(0));
}
setTimeout(press, 0);
"""


def median(values):
    return statistics.median(values) if values else float("nan")


def percentile(values, fraction):
    """The nearest-rank percentile."""
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, round(fraction * len(ordered) + 0.5) - 1))]


def empty_peer(page):
    """The page's head without its style sheet and script, its title the body's one line."""
    head = re.search(r"<head>(.*?)</head>", page, re.S).group(1)
    head = re.sub(r"<style>.*?</style>", "", head, flags=re.S)
    head = re.sub(r"<script.*?</script>", "", head, flags=re.S)
    title = re.search(r"<title>(.*?)</title>", head, re.S).group(1)
    lang = re.search(r"<html([^>]*)>", page).group(1)
    return f"<!doctype html>\n<html{lang}>\n<head>{head}</head>\n<body>{title}</body>\n</html>\n"


def make_peers(browser, dist, folder):
    """Writes each lesson's peers into the folder; returns each file's configuration for the
    instrument, by file name."""
    config = {}
    for lesson, setup in PAGES.items():
        path = os.path.join(dist, f"{lesson}.html")
        with open(path, encoding="utf-8") as source:
            page = source.read()
        browser.open(path)
        static = browser.js(SNAPSHOT)
        results = browser.js(PRESS_RESULTS, setup["inputs"])
        changed = {box: text for box, text in results.items()
                   if setup["inputs"].get(box) != text}
        peers = {"static": static, "empty": empty_peer(page)}
        for kind, markup in peers.items():
            with open(os.path.join(folder, f"{lesson}-{kind}.html"), "w",
                      encoding="utf-8") as out:
                out.write(markup)
        config[f"{lesson}.html"] = {"kind": "page", "inputs": setup["inputs"],
                                    "results": changed}
        config[f"{lesson}-static.html"] = {"kind": "static", "inputs": setup["inputs"],
                                           "results": changed}
        config[f"{lesson}-empty.html"] = {"kind": "empty", "inputs": {}}
    return config


def file_of(dist, folder, lesson, kind):
    return os.path.abspath(os.path.join(dist, f"{lesson}.html") if kind == "page"
                           else os.path.join(folder, f"{lesson}-{kind}.html"))


def sizes(path):
    with open(path, "rb") as source:
        data = source.read()
    return len(data), len(gzip.compress(data, 9, mtime=0))


def commit():
    try:
        return subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"],
                              capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def ratio(a, b):
    return f"{a / b:.2f}" if b and b == b and a == a else "—"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dist", required=True)
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--presses", type=int, default=200)
    parser.add_argument("--rates", default="1,4,6", help="CPU throttling rates, comma-separated")
    parser.add_argument("--desktop-build", help="also start the desktop programs of this build")
    args = parser.parse_args()
    rates = [float(r) for r in args.rates.split(",")]
    desktop = None
    if args.desktop_build:
        desktop = load_desktop_bench()
        build = os.path.abspath(args.desktop_build)
        programs = {lesson: [os.path.join(build, f"{lesson}/app/{lesson}")] for lesson in PAGES}
    desktop_starts = {lesson: [] for lesson in PAGES}

    loads = {(rate, lesson, kind): {"paint": [], "ready": [], "early": []}
             for rate in rates for lesson in PAGES for kind in KINDS}
    presses = {}
    session = contextlib.nullcontext()
    if desktop:
        from xsession import XSession
        session = XSession(1280, 1024)
    with (tempfile.TemporaryDirectory(prefix="lesson-web-bench-") as folder, session as xsession,
          Browser("en-US") as browser):
        browser.driver.set_script_timeout(600)
        config = make_peers(browser, args.dist, folder)
        browser.cdp("Page.enable")
        browser.cdp("Page.addScriptToEvaluateOnNewDocument",
                    {"source": INSTRUMENT.replace("CONFIG", json.dumps(config))})
        for rate in rates:
            browser.cdp("Emulation.setCPUThrottlingRate", {"rate": rate})
            for round_number in range(args.runs + 1):
                for lesson in PAGES:
                    if desktop and rate == rates[0]:
                        elapsed, _, _ = desktop.start_once(build, programs[lesson], xsession.env)
                        if round_number > 0:
                            desktop_starts[lesson].append(elapsed / 1e6)
                    for kind, early in [(kind, False) for kind in KINDS] + EARLY:
                        browser.driver.get("file://" + file_of(args.dist, folder, lesson, kind)
                                           + ("#early" if early else ""))
                        result = browser.driver.execute_async_script(WAIT_DONE)
                        if not result or not result["done"]:
                            raise RuntimeError(f"{lesson} {kind} at {rate}x: no first paint or "
                                               f"no press within 20 s: {result}")
                        if round_number == 0:
                            continue  # warms the disk cache and the browser
                        load = loads[(rate, lesson, kind)]
                        if early:
                            load["early"].append(result["ready"])
                            continue
                        load["paint"].append(result["paint"])
                        if result["ready"] is not None:
                            load["ready"].append(result["ready"])
            for lesson, setup in PAGES.items():
                for kind in ("page", "static"):
                    browser.driver.get("file://" + file_of(args.dist, folder, lesson, kind))
                    browser.driver.execute_async_script(WAIT_DONE)
                    handler, framed = browser.driver.execute_async_script(
                        PRESSES, setup["inputs"], args.presses + 1)
                    presses[(rate, lesson, kind)] = (handler[1:], framed[1:])

        file_sizes = {(lesson, kind): sizes(file_of(args.dist, folder, lesson, kind))
                      for lesson in PAGES for kind in KINDS}

    print(f"Headless Chromium, {args.runs} loads and {args.presses} presses a page at each CPU "
          f"rate; commit {commit()}; {platform.node()}, {os.cpu_count()} cores, "
          f"{platform.platform()}")
    print()
    print("| page | bytes | gzipped | bytes to static | bytes to empty |")
    print("|---|---|---|---|---|")
    for lesson in PAGES:
        for kind in KINDS:
            raw, packed = file_sizes[(lesson, kind)]
            name = f"{lesson}.html" if kind == "page" else f"{lesson}, {kind} peer"
            print(f"| {name} | {raw} | {packed} | "
                  f"{ratio(raw, file_sizes[(lesson, 'static')][0])} | "
                  f"{ratio(raw, file_sizes[(lesson, 'empty')][0])} |")
    print()
    print("Times in ms, medians but for the p99s; CPU is Chromium's throttling rate.")
    print()
    print("| CPU | page | first paint | ready | early press's result | press handler p50 | p99 "
          "| press to next frame p50 | p99 |")
    print("|---|---|---|---|---|---|---|---|---|")

    def cell(value, decimals=1):
        return "—" if value != value else f"{value:.{decimals}f}"

    summary = {}
    for rate in rates:
        for lesson in PAGES:
            for kind in KINDS:
                load = loads[(rate, lesson, kind)]
                handler, framed = presses.get((rate, lesson, kind), ([], []))
                row = {"paint": median(load["paint"]), "ready": median(load["ready"]),
                       "early": median(load["early"]),
                       "handler50": median(handler), "handler99": percentile(handler, 0.99),
                       "framed50": median(framed), "framed99": percentile(framed, 0.99)}
                summary[(rate, lesson, kind)] = row
                name = f"{lesson}.html" if kind == "page" else f"{lesson}, {kind} peer"
                print(f"| {rate:g}× | {name} | {cell(row['paint'])} | {cell(row['ready'])} "
                      f"| {cell(row['early'])} "
                      f"| {cell(row['handler50'], 2)} | {cell(row['handler99'], 2)} "
                      f"| {cell(row['framed50'])} | {cell(row['framed99'])} |")
    print()
    print("| CPU | lesson | first paint to static | first paint to empty | ready to static "
          "| handler p50 to static | next frame p50 to static |")
    print("|---|---|---|---|---|---|---|")
    for rate in rates:
        for lesson in PAGES:
            page = summary[(rate, lesson, "page")]
            static = summary[(rate, lesson, "static")]
            empty = summary[(rate, lesson, "empty")]
            print(f"| {rate:g}× | {lesson} | {ratio(page['paint'], static['paint'])} "
                  f"| {ratio(page['paint'], empty['paint'])} "
                  f"| {ratio(page['ready'], static['ready'])} "
                  f"| {ratio(page['handler50'], static['handler50'])} "
                  f"| {ratio(page['framed50'], static['framed50'])} |")
    for lesson, starts in desktop_starts.items():
        if starts:
            print(f"\n{lesson}'s desktop program: {median(starts):.1f} ms from its start to its "
                  f"first picture (median of {len(starts)}).")
    slowest = max(rates)
    over = []
    for rate in rates:
        for lesson in PAGES:
            page = summary[(rate, lesson, "page")]
            static = summary[(rate, lesson, "static")]
            if not page["paint"] <= PAINT_TO_STATIC_TARGET * static["paint"]:
                over.append(f"{lesson} at {rate:g}×: first paint {page['paint']:.1f} ms, static "
                            f"{static['paint']:.1f} ms")
    for lesson in PAGES:
        page = summary[(slowest, lesson, "page")]
        static = summary[(slowest, lesson, "static")]
        if not page["handler99"] <= HANDLER_P99_TARGET_MS:
            over.append(f"{lesson}: handler p99 {page['handler99']:.2f} ms")
        if not page["early"] <= EARLY_PRESS_TARGET_MS:
            over.append(f"{lesson}: early press's result {page['early']:.1f} ms")
        if not page["framed50"] <= FRAME_TO_STATIC_TARGET * static["framed50"]:
            over.append(f"{lesson}: next frame {page['framed50']:.1f} ms, static "
                        f"{static['framed50']:.1f} ms")
    print()
    print(f"Targets at {slowest:g}×: a press's handler p99 at most {HANDLER_P99_TARGET_MS} ms, "
          f"its next frame within {FRAME_TO_STATIC_TARGET}× the static peer's, a press made as "
          f"early as the page allows with its result at most {EARLY_PRESS_TARGET_MS} ms after "
          "the navigation's start; the first paint within "
          f"{PAINT_TO_STATIC_TARGET}× the static peer's."
          + (" Over: " + "; ".join(over) if over else " Both lessons meet them."))
    return 0


if __name__ == "__main__":
    sys.exit(main())
