#!/usr/bin/python3
"""Start-up, click response and memory of uptoss and sidetoss against an empty window, in a
private X session (Xvfb + openbox). Prints one Markdown table and the machine it ran on.

    bench/run-bench.py [--build build] [--runs 15] [--clicks 1000]

Start-up: from just before the program is started until its window has first been painted and
the X server has the picture (the programs report that moment themselves when
LESSON_FIRST_PAINT_REPORT names a file; see frame/qt/src/first_paint_probe.h). The three programs
run in turn, round after round, after one round that is not counted (it warms the disk and font
caches). One more start of each, with fontconfig's cache empty, shows what a cold font cache
costs. Memory: the peak resident size of each of those runs (ru_maxrss from wait4). Click
response: bench/*_response presses the button of the real window many times and times each press
until the results are repainted.
"""

import argparse
import json
import math
import os
import platform
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tools"))
from xsession import XSession  # noqa: E402

STARTUP_TARGET = 1.15  # times the empty window's median
CLICK_TARGET_MS = 2.0  # median
MEMORY_TARGET_MIB = 4.0  # above the empty window


class BenchError(RuntimeError):
    pass


def start_once(command, env, timeout=30.0):
    """Starts the program once; returns (ns to first paint, ru_maxrss in KiB, CPU time in ns)."""
    read_end, write_end = os.pipe()
    run_env = dict(env, LESSON_FIRST_PAINT_REPORT=f"/dev/fd/{write_end}")
    with tempfile.TemporaryFile() as errors:
        started = time.monotonic_ns()
        process = subprocess.Popen(command, env=run_env, pass_fds=(write_end,),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=errors)
        os.close(write_end)
        report = b""
        deadline = time.monotonic() + timeout
        with os.fdopen(read_end, "rb") as pipe:
            while True:
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([pipe], [], [], left)[0]:
                    process.kill()
                    break
                chunk = os.read(pipe.fileno(), 4096)
                if not chunk:
                    break
                report += chunk
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        errors.seek(0)
        error_text = errors.read().decode(errors="replace").strip()
    fields = dict(re.findall(r"(\w+)=(-?\d+)", report.decode()))
    if process.returncode != 0 or "first_paint_ns" not in fields:
        raise BenchError(f"{' '.join(command)}: no first paint reported (status {process.returncode})"
                         + (f"\n{error_text}" if error_text else ""))
    cpu = round((usage.ru_utime + usage.ru_stime) * 1e9)
    return int(fields["first_paint_ns"]) - started, usage.ru_maxrss, cpu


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
    programs = {
        "uptoss": [os.path.join(build, "uptoss/app/uptoss")],
        "sidetoss": [os.path.join(build, "sidetoss/app/sidetoss")],
        "minimal window": [minimal],
        # Not a target: what one line of text adds to the empty window.
        "minimal window + 1 line of text": [minimal, "--text"],
    }
    targeted = ("uptoss", "sidetoss")
    responders = {
        "uptoss": os.path.join(build, "bench/uptoss_response"),
        "sidetoss": os.path.join(build, "bench/sidetoss_response"),
    }
    for path in [command[0] for command in programs.values()] + list(responders.values()):
        if not os.access(path, os.X_OK):
            raise BenchError(f"{path} is missing: build the bench_binaries target first")

    startup = {name: [] for name in programs}
    peak = {name: [] for name in programs}
    cpu = {name: [] for name in programs}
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
                    start_once(programs[name], env, timeout=10.0)
                    break
                except BenchError as error:
                    if attempt == 2:
                        raise
                    print(f"{error}; starting it again", file=sys.stderr)
        for round_number in range(args.runs):
            shift = round_number % len(names)
            for name in names[shift:] + names[:shift]:
                elapsed, maxrss, cpu_ns = start_once(programs[name], env)
                startup[name].append(elapsed)
                peak[name].append(maxrss)
                cpu[name].append(cpu_ns)
            print(f"start-up round {round_number + 1}/{args.runs}", file=sys.stderr)
        for name in names:
            with tempfile.TemporaryDirectory(prefix="bench-fontconfig-") as folder:
                cold[name], _, _ = start_once(programs[name], cold_fontconfig(env, folder))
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

    base_startup = statistics.median(startup["minimal window"])
    base_peak = statistics.median(peak["minimal window"])
    columns = list(programs)
    rows = []

    def row(label, cells, target=""):
        rows.append([label] + cells + [target])

    medians = {name: statistics.median(startup[name]) for name in columns}
    row("start-up to first paint, median (ms)", [f"{ms(medians[n]):.1f}" for n in columns])
    row("start-up, min – max (ms)",
        [f"{ms(min(startup[n])):.1f} – {ms(max(startup[n])):.1f}" for n in columns])
    row("start-up, IQR (ms)",
        ["{:.1f} – {:.1f}".format(*(ms(q) for q in quartiles(startup[n]))) for n in columns])
    def versus_baseline(name, value, limit):
        # The two programs are held to the target; the baseline is 1 (or 0); the window with one
        # line of text is shown for comparison only.
        if name == "minimal window":
            return value
        return f"{value} {mark(limit())}" if name in targeted else value

    row("start-up ÷ minimal window",
        [versus_baseline(n, f"{medians[n] / base_startup:.2f}" if n != "minimal window" else "1",
                         lambda n=n: medians[n] / base_startup <= STARTUP_TARGET)
         for n in columns], f"≤ {STARTUP_TARGET}")

    row("first start with fontconfig's cache cold (ms)", [f"{ms(cold[n]):.0f}" for n in columns])
    cpu_medians = {name: statistics.median(cpu[name]) for name in columns}
    row("start-up CPU time (user + sys), median (ms)",
        [f"{ms(cpu_medians[n]):.1f}" for n in columns])
    row("start-up CPU time ÷ minimal window",
        [f"{cpu_medians[n] / cpu_medians['minimal window']:.2f}"
         if n != "minimal window" else "1" for n in columns])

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
    row("above the minimal window (MiB)",
        [versus_baseline(n, f"{mib(peaks[n] - base_peak):+.1f}" if n != "minimal window" else "0",
                         lambda n=n: mib(peaks[n] - base_peak) <= MEMORY_TARGET_MIB)
         for n in columns], f"≤ {MEMORY_TARGET_MIB:g}")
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
