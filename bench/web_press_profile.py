#!/usr/bin/python3
"""Where a lesson page's press goes: presses in a row in headless Chromium at a CPU throttling
rate, under V8's sampling profiler (the DevTools protocol's Profiler domain), and the JS heap a
press leaves behind. Prints the handler's p50/p99 of those presses, the profile's heaviest
functions (self time) under the button's click(), and the JS heap per press; not a test.

    bench/web_press_profile.py --page build-web/dist/uptoss.html [--rate 6] [--presses 200]
                               [--interval 50] [--top 30]

The presses are bench/web_bench.py's (the same inputs, click() to its return). For the names of
the WebAssembly's functions, profile a page linked with --profiling-funcs, e.g.
`make web WEB_BUILD=build-prof WEB_CMAKE_FLAGS=-DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs`
(its dist step refuses the larger page; take build-prof/<lesson>/web/<lesson>.html). The heap is
read with precise memory info after a collection, over 100 presses without one in between, so
it is what the presses allocated: the garbage the next scavenge finds.
"""

import argparse
import collections
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "e2e", "web"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from chromium import Browser  # noqa: E402


def load_web_bench():
    found = importlib.util.spec_from_file_location("web_bench", os.path.join(HERE, "web_bench.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


HEAP_PER_PRESS = """
const [inputs, count] = arguments;
const done = arguments[arguments.length - 1];
for (const [id, text] of Object.entries(inputs)) document.getElementById(id).value = text;
const button = document.getElementById('Cmd1');
for (let i = 0; i < 20; ++i) button.click();
setTimeout(() => {
  gc();
  const before = performance.memory.usedJSHeapSize;
  let n = 0;
  function press() {
    button.click();
    if (++n < count) setTimeout(press, 0);
    else setTimeout(() => done((performance.memory.usedJSHeapSize - before) / count), 0);
  }
  press();
}, 50);
"""


def self_times_under(profile, function):
    """Each function's self time (µs) in the samples whose stack holds the function."""
    nodes = {node["id"]: node for node in profile["nodes"]}
    parent = {}
    for node in profile["nodes"]:
        for child in node.get("children", []):
            parent[child] = node["id"]
    times = collections.Counter()
    for sample, delta in zip(profile["samples"], profile["timeDeltas"]):
        stack, place = [], sample
        while place in nodes:
            stack.append(nodes[place]["callFrame"]["functionName"])
            place = parent.get(place, -1)
        if function in stack:
            times[stack[0] or "(anonymous)"] += delta
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", required=True, help="uptoss.html or sidetoss.html")
    parser.add_argument("--rate", type=float, default=6)
    parser.add_argument("--presses", type=int, default=200)
    parser.add_argument("--interval", type=int, default=50, help="sampling interval, µs")
    parser.add_argument("--top", type=int, default=30)
    args = parser.parse_args()
    bench = load_web_bench()
    lesson = os.path.basename(args.page).split(".")[0]
    inputs = bench.PAGES[lesson]["inputs"]
    flags = ("--enable-precise-memory-info", "--js-flags=--expose-gc")
    with Browser("en-US", flags=flags) as browser:
        browser.driver.set_script_timeout(600)
        browser.open(args.page)
        browser.cdp("Emulation.setCPUThrottlingRate", {"rate": args.rate})
        browser.cdp("Profiler.enable")
        browser.cdp("Profiler.setSamplingInterval", {"interval": args.interval})
        browser.cdp("Profiler.start")
        handler, _ = browser.driver.execute_async_script(bench.PRESSES, inputs, args.presses + 1)
        profile = browser.cdp("Profiler.stop")["profile"]
        heap = browser.driver.execute_async_script(HEAP_PER_PRESS, inputs, 100)
    handler = handler[1:]
    print(f"{lesson} at {args.rate:g}x, {args.presses} presses under the profiler: handler p50 "
          f"{bench.median(handler):.2f} ms, p99 {bench.percentile(handler, 0.99):.2f} ms")
    times = self_times_under(profile, "click")
    total = sum(times.values())
    print(f"under click(): {total / 1000 / args.presses:.3f} ms a press, the heaviest by self "
          "time:")
    for name, time in times.most_common(args.top):
        print(f"  {time / args.presses:8.1f} µs  {100 * time / total:4.1f} %  {name[:110]}")
    print(f"JS heap a press leaves: {heap:.0f} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
