#!/usr/bin/python3
"""Start-up, click response and memory of uptoss and sidetoss against an empty window, in a
private X session (Xvfb + openbox). Prints one Markdown table and the machine it ran on.

    bench/run-bench.py [--build build] [--runs 15] [--clicks 1000]

Start-up: from just before the program is started until the X server reports the first DAMAGE
on its window after the window was mapped, that is until the server has drawn the first picture
the program handed it (bench/first_damage, which watches from outside: the programs themselves
measure nothing). The program is ended there, so that its CPU time and peak resident size are
those of the start-up. The four programs run in turn, round after round, after one round that is
not counted (it warms the disk and font caches). One more start of each, with fontconfig's cache
empty, shows what a cold font cache costs. Instructions: each program once more under callgrind,
counted to that first paint and over a whole run (start, first paint, then its window closed as
the window manager's close button does); unlike times, these counts hardly move between runs.
Click response: bench/*_response presses the button of the real window many times and times each
press until the results are repainted.
"""

import argparse
import json
import math
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))
from xsession import XSession  # noqa: E402

STARTUP_TARGET_TEXT = 1.05  # times the median of the window with one line of text
STARTUP_TARGET_EMPTY = 1.25  # times the empty window's median
INSTRUCTIONS_TARGET = 0.9  # times the window with one line of text, under callgrind
CLICK_TARGET_MS = 2.0  # median
MEMORY_TARGET_MIB = 1.0  # above the window with one line of text


class BenchError(RuntimeError):
    pass


def first_damage(build, command, env, timeout=30.0, close=False):
    """Runs bench/first_damage on the command; returns its report as a dict of integers."""
    tool = [os.path.join(build, "bench/first_damage"), "--timeout", str(timeout)]
    result = subprocess.run(tool + (["--close"] if close else []) + ["--"] + command, env=env,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True,
                            timeout=3 * timeout + 30)
    fields = {key: int(value) for key, value in re.findall(r"(\w+)=(-?\d+)", result.stdout)}
    if result.returncode != 0 or fields.get("first_damage_ns", -1) < 0:
        raise BenchError(f"{' '.join(command)}: no first paint seen (status "
                         f"{fields.get('status', result.returncode)})"
                         + (f"\n{result.stderr.strip()}" if result.stderr.strip() else ""))
    return fields


def start_once(build, command, env, timeout=30.0):
    """Starts the program once and ends it at its first paint; returns (ns to first paint, peak
    resident size at the first paint in KiB, CPU time in ns)."""
    fields = first_damage(build, command, env, timeout)
    return fields["first_damage_ns"], fields["vm_hwm_kib"], fields["cpu_ns"]


def instructions(build, command, env, close):
    """Instructions the program executes under callgrind up to its first paint (close=False) or
    over a whole run, the window closed at its first paint (close=True)."""
    with tempfile.TemporaryDirectory(prefix="bench-callgrind-") as folder:
        out = os.path.join(folder, "callgrind.out")
        first_damage(build, ["valgrind", "--tool=callgrind", "--quiet",
                             f"--callgrind-out-file={out}"] + command, env, timeout=300.0,
                     close=close)
        with open(out) as counts:
            for line in counts:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    raise BenchError(f"{' '.join(command)}: callgrind wrote no total")


def cold_fontconfig(env, folder):
    """The session's environment with fontconfig's usual configuration but an empty cache of
    its own in folder: the next program that needs fonts scans every font file first, as on a
    machine where fc-cache has not run since fonts were installed."""
    with open("/etc/fonts/fonts.conf") as system:
        text = re.sub(r"\s*<cachedir[^>]*>[^<]*</cachedir>", "", system.read())
    text = text.replace("</fontconfig>",
                        f"\t<cachedir>{os.path.join(folder, 'cache')}</cachedir>\n</fontconfig>")
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as conf:
        conf.write(text)
    return dict(env, FONTCONFIG_FILE=path)


def quartiles(values):
    q1, _, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q3


def percentile(values, p):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(p / 100 * len(ordered)) - 1)]  # nearest rank


def machine(qt_version):
    model = "unknown CPU"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    cores = os.cpu_count()
    usable = len(os.sched_getaffinity(0))
    memory = ""
    with open("/proc/meminfo") as meminfo:
        for line in meminfo:
            if line.startswith("MemTotal:"):
                memory = f", {int(line.split()[1]) / 1024 / 1024:.1f} GiB RAM"
    return (f"{model}, {cores} logical CPUs ({usable} usable){memory}; Linux "
            f"{platform.release()}; Qt {qt_version}; Xvfb + openbox, 1280 × 1024 × 24 at 96 DPI")


def ms(ns):
    return ns / 1e6


def mib(kib):
    return kib / 1024


def mark(ok):
    return "✓" if ok else "✗"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build"))
    parser.add_argument("--runs", type=int, default=15, help="start-ups of each program")
    parser.add_argument("--clicks", type=int, default=1000, help="presses of each button")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    minimal = os.path.join(build, "bench/minimal_window")
    empty = "minimal window"
    text = "minimal window + 1 line of text"
    programs = {
        "uptoss": [os.path.join(build, "uptoss/app/uptoss")],
        "sidetoss": [os.path.join(build, "sidetoss/app/sidetoss")],
        empty: [minimal],
        # A stock Qt window showing one line through the system's whole font configuration.
        text: [minimal, "--text"],
    }
    targeted = ("uptoss", "sidetoss")
    responders = {
        "uptoss": os.path.join(build, "bench/uptoss_response"),
        "sidetoss": os.path.join(build, "bench/sidetoss_response"),
    }
    needed = [command[0] for command in programs.values()] + list(responders.values())
    for path in needed + [os.path.join(build, "bench/first_damage")]:
        if not os.access(path, os.X_OK):
            raise BenchError(f"{path} is missing: build the bench_binaries target first "
                             "(bench/first_damage needs libxdamage-dev)")
    if shutil.which("valgrind") is None:
        raise BenchError("valgrind is missing (tools/debian-packages-bench.txt)")

    startup = {name: [] for name in programs}
    peak = {name: [] for name in programs}
    cpu = {name: [] for name in programs}
    counted = {name: {} for name in programs}
    load = os.getloadavg()[0]
    responses = {}
    cold = {}
    with XSession(1280, 1024) as session:
        env = session.env
        names = list(programs)
        # The round that is not counted. Now and then openbox, just started, never maps the first
        # window that asks; that start is given up after a while and made again.
        for name in names:
            for attempt in range(3):
                try:
                    start_once(build, programs[name], env, timeout=10.0)
                    break
                except BenchError as error:
                    if attempt == 2:
                        raise
                    print(f"{error}; starting it again", file=sys.stderr)
        for round_number in range(args.runs):
            shift = round_number % len(names)
            for name in names[shift:] + names[:shift]:
                elapsed, hwm, cpu_ns = start_once(build, programs[name], env)
                startup[name].append(elapsed)
                peak[name].append(hwm)
                cpu[name].append(cpu_ns)
            print(f"start-up round {round_number + 1}/{args.runs}", file=sys.stderr)
        for name in names:
            with tempfile.TemporaryDirectory(prefix="bench-fontconfig-") as folder:
                cold[name], _, _ = start_once(build, programs[name],
                                              cold_fontconfig(env, folder))
        for name in names:
            print(f"counting the instructions of {name} (callgrind)", file=sys.stderr)
            for close in (False, True):
                counted[name][close] = instructions(build, programs[name], env, close)
        for name, path in responders.items():
            print(f"clicking {name} {args.clicks} times", file=sys.stderr)
            for _attempt in range(2):  # a second chance on a machine too busy to show a window
                result = subprocess.run([path, "--clicks", str(args.clicks)], env=env,
                                        capture_output=True, text=True, timeout=600)
                if result.returncode == 0:
                    break
                print(f"{name}: {result.stderr.strip()}", file=sys.stderr)
            if result.returncode != 0:
                raise BenchError(f"{path} failed: {result.stderr.strip()}")
            responses[name] = json.loads(result.stdout)

    columns = list(programs)
    rows = []

    def row(label, cells, target=""):
        rows.append([label] + cells + [target])

    def ratios(values, baseline, limit=None):
        # The two programs are held to the target; the baselines are shown for comparison.
        cells = []
        for name in columns:
            ratio = values[name] / values[baseline]
            cell = f"{ratio:.2f}"
            if limit is not None and name in targeted:
                cell += f" {mark(ratio <= limit)}"
            cells.append(cell)
        return cells

    medians = {name: statistics.median(startup[name]) for name in columns}
    row("start-up to first paint, median (ms)", [f"{ms(medians[n]):.1f}" for n in columns])
    row("start-up, min – max (ms)",
        [f"{ms(min(startup[n])):.1f} – {ms(max(startup[n])):.1f}" for n in columns])
    row("start-up, IQR (ms)",
        ["{:.1f} – {:.1f}".format(*(ms(q) for q in quartiles(startup[n]))) for n in columns])
    row("start-up ÷ window with one line", ratios(medians, text, STARTUP_TARGET_TEXT),
        f"≤ {STARTUP_TARGET_TEXT}")
    row("start-up ÷ empty window", ratios(medians, empty, STARTUP_TARGET_EMPTY),
        f"≤ {STARTUP_TARGET_EMPTY}")
    row("first start with fontconfig's cache cold (ms)", [f"{ms(cold[n]):.0f}" for n in columns])
    cpu_medians = {name: statistics.median(cpu[name]) for name in columns}
    row("start-up CPU time (user + sys), median (ms)",
        [f"{ms(cpu_medians[n]):.1f}" for n in columns])
    row("start-up CPU time ÷ window with one line", ratios(cpu_medians, text))
    to_paint = {name: counted[name][False] for name in columns}
    whole = {name: counted[name][True] for name in columns}
    row("instructions to first paint (M, callgrind)", [f"{to_paint[n] / 1e6:.1f}" for n in columns])
    row("instructions to first paint ÷ window with one line",
        ratios(to_paint, text, INSTRUCTIONS_TARGET), f"≤ {INSTRUCTIONS_TARGET}")
    row("instructions, start → first paint → close (M)",
        [f"{whole[n] / 1e6:.1f}" for n in columns])
    row("instructions, whole run ÷ window with one line",
        ratios(whole, text, INSTRUCTIONS_TARGET), f"≤ {INSTRUCTIONS_TARGET}")

    def response_cell(name, statistic):
        if name not in responses:
            return "—"
        return statistic(responses[name]["samples_ns"])

    row("click → repainted, median (ms)",
        [response_cell(n, lambda s: f"{ms(statistics.median(s)):.2f} "
                       f"{mark(ms(statistics.median(s)) <= CLICK_TARGET_MS)}") for n in columns],
        f"≤ {CLICK_TARGET_MS:g}")
    row("click → repainted, 99th percentile (ms)",
        [response_cell(n, lambda s: f"{ms(percentile(s, 99)):.2f}") for n in columns])
    row("click → repainted, max (ms)",
        [response_cell(n, lambda s: f"{ms(max(s)):.2f}") for n in columns])
    peaks = {name: statistics.median(peak[name]) for name in columns}
    row("peak resident size at first paint, median (MiB)", [f"{mib(peaks[n]):.1f}" for n in columns])
    row("above the window with one line (MiB)",
        [f"{mib(peaks[n] - peaks[text]):+.1f}"
         + (f" {mark(mib(peaks[n] - peaks[text]) <= MEMORY_TARGET_MIB)}" if n in targeted else "")
         for n in columns], f"≤ +{MEMORY_TARGET_MIB:g}")
    row(f"peak resident size after 1 / {args.clicks} presses (MiB)",
        [f"{mib(responses[n]['vm_hwm_kib_first_click']):.1f} / "
         f"{mib(responses[n]['vm_hwm_kib_end']):.1f}" if n in responses else "—"
         for n in columns])

    header = ["", *columns, "target"]
    print("| " + " | ".join(header) + " |")
    print("|" + "|".join(["---"] + ["---:"] * (len(header) - 1)) + "|")
    for cells in rows:
        print("| " + " | ".join(cells) + " |")
    print()
    failures = sum(r["failures"] for r in responses.values())
    print(f"{args.runs} start-ups of each program, interleaved; {args.clicks} presses of each "
          f"button{'' if failures == 0 else f' ({failures} presented a failure)'}.")
    print(f"Machine: {machine(responses['uptoss']['qt_version'])}; load average "
          f"{load:.1f} when the run began.")
    if load > 1.0:
        print("Other work was running: the timings, start-up above all, are longer and more "
              "spread than on an idle machine.")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BenchError as error:
        print(f"run-bench: {error}", file=sys.stderr)
        sys.exit(1)
