"""Fails when a part of an end-to-end script is never registered as a ctest test, or a test runs a
part the script does not list: each script's parts (its --list-parts, under the launcher the
build runs it with) against the --step of every test ctest knows in the build that runs that
script.

    /usr/bin/python3 e2e/parts_registered.py --ctest CTEST --build DIR
        --script=SCRIPT=LAUNCHER=PYTHONPATH...

A test runs a script's part when its command names the script and then --step PART; its launcher
is the value of --launcher (or, for the pages, --engine) in the same command ("" without).
"""

import argparse
import json
import os
import subprocess
import sys


def registered(ctest, build):
    """{(script, launcher): {part: [test names]}} from the tests of the build."""
    shown = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                           capture_output=True, text=True)
    found = {}
    for test in json.loads(shown.stdout).get("tests", []):
        command = test.get("command") or []
        scripts = [i for i, word in enumerate(command) if word.endswith(".py")]
        if not scripts:
            continue
        script = os.path.realpath(command[scripts[0]])
        words = command[scripts[0] + 1:]
        launcher = ""
        for i, word in enumerate(words[:-1]):
            if word in ("--launcher", "--engine"):
                launcher = words[i + 1]
        for i, word in enumerate(words[:-1]):
            if word == "--step":
                found.setdefault((script, launcher), {}).setdefault(words[i + 1], []).append(
                    test["name"])
    return found


def listed(script, launcher, pythonpath):
    env = dict(os.environ, PYTHONPATH=pythonpath)
    command = [sys.executable, script, "--list-parts"] + ([launcher] if launcher else [])
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout.strip():
        raise SystemExit(f"{' '.join(command)} listed no parts ({result.returncode}):\n"
                         f"{result.stderr}")
    return result.stdout.split()


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("--ctest", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--script", action="append", required=True,
                        help="SCRIPT=LAUNCHER=PYTHONPATH: a script whose parts the build registers")
    args = parser.parse_args()

    tests = registered(args.ctest, args.build)
    problems = []
    count = 0
    for given in args.script:
        script, launcher, pythonpath = given.split("=", 2)
        script = os.path.realpath(script)
        parts = listed(script, launcher, pythonpath)
        runs = tests.get((script, launcher), {})
        name = os.path.relpath(script) + (f" under {launcher}" if launcher else "")
        for part in parts:
            count += 1
            if part not in runs:
                problems.append(f"{name}: the part {part} is registered by no test")
            elif len(runs[part]) > 1:
                problems.append(f"{name}: the part {part} is run by {len(runs[part])} tests: "
                                f"{', '.join(runs[part])}")
        for part, names in sorted(runs.items()):
            if part not in parts:
                problems.append(f"{name}: {', '.join(names)} run {part}, which the script does "
                                "not list")
        print(f"{name}: {len(parts)} parts, {len(runs)} registered")
    for problem in problems:
        print("FAILED:", problem)
    print(f"{count} parts, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
