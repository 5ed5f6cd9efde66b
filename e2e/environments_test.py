"""The lessons where a school lab's machine may differ from the usual desktop:

    PYTHONPATH=tools /usr/bin/python3 e2e/environments_test.py --lesson NAME=PATH... [--step NAME]...

- no-display: no X server and no Wayland compositor (DISPLAY unset, or naming no server): one
  line in Russian and English on the standard error, status 1, no abort;
- platform-plugin-missing: a platform Qt cannot load (Wayland without qt6-wayland): Qt's own
  words and our line, status 1, no abort;
- depth-8: an X screen of 8 bits of colour, on which Qt cannot paint: the same kind of refusal;
- paste: 40,000 zeros and then "1.5" pasted into t through the clipboard are read whole;
- return: Return and the keypad's Enter press the focused Start button, reached with Tab; Return
  in a text box presses nothing;
- window-manager-killed: with the window manager killed while two instances run, an overflow
  still shows its message and Exit still ends the program with status 0;
- no-liberation: with Liberation Serif missing, one warning naming fonts-liberation2 and the
  lesson opens; with it, no warning.
"""

import os
import subprocess
import sys
import tempfile
import time
import traceback

import arguments
import model_cases
from e2e_test import (UPTOSS_EXIT, UPTOSS_H, UPTOSS_START, UPTOSS_T,
                      UPTOSS_V0, Checks, check_message, uptoss_start)
from xdriver import Program, stop
from xsession import XSession

SCREEN = (1280, 1024)


def run_refused(checks, name, binary, env, words):
    """The program started in env refuses with one line holding each of words, status 1."""
    result = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=30)
    lines = result.stderr.splitlines()
    checks.equal(f"{name}: status", result.returncode, 1)
    checks.equal(f"{name}: one line on the standard error", len(lines), 1)
    for word in words:
        checks.true(f"{name}: the line says {word!r}", word in result.stderr, result.stderr)


def clean_env(runtime):
    env = dict(os.environ)
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"):
        env.pop(variable, None)
    env.update(XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
    return env


def step_no_display(checks, binaries):
    words = ["не удалось открыть окно", "cannot open a window"]
    with tempfile.TemporaryDirectory(prefix="no-display-") as runtime:
        os.chmod(runtime, 0o700)
        for name, binary in binaries.items():
            env = clean_env(runtime)
            run_refused(checks, f"{name} without DISPLAY", binary, env, words)
            # A display number no server listens on (beyond what Xvfb sessions use here).
            run_refused(checks, f"{name} with DISPLAY=:4095", binary, dict(env, DISPLAY=":4095"),
                        words)
            run_refused(checks, f"{name} with QT_QPA_PLATFORM=xcb and no server", binary,
                        dict(env, DISPLAY=":4095", QT_QPA_PLATFORM="xcb"), words)


def step_platform_plugin_missing(checks, binaries):
    """A platform Qt cannot load (as Wayland is without Debian's qt6-wayland): Qt's own words,
    then our line, status 1, no abort."""
    with XSession(*SCREEN) as session:
        for name, binary in binaries.items():
            env = dict(session.env, LANG="C.UTF-8", QT_QPA_PLATFORM="nosuchplatform")
            result = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=30)
            checks.equal(f"{name} without its platform plugin: status", result.returncode, 1)
            last = result.stderr.splitlines()[-1:] or [""]
            for word in ("не удалось открыть окно", "cannot open a window"):
                checks.true(f"{name} without its platform plugin: the last line says {word!r}",
                            word in last[0], result.stderr)


def step_depth_8(checks, binaries):
    with XSession(*SCREEN, depth=8) as session:
        for name, binary in binaries.items():
            run_refused(checks, f"{name} on an 8-bit screen", binary,
                        dict(session.env, LANG="C.UTF-8"),
                        ["8 бит цвета", "8 bits of colour", "16"])


def step_paste(checks, binaries):
    text = "0" * 40000 + "1.5"
    with XSession(*SCREEN) as session:
        program = Program(session, binaries["uptoss"], "C.UTF-8")
        holder = None
        try:
            holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                      env=session.env, stdin=subprocess.PIPE,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            holder.stdin.write(text.encode())
            holder.stdin.close()
            time.sleep(0.2)
            program.click(*UPTOSS_T)
            program.keys("ctrl+a")
            program.keys("ctrl+v")
            program.settle(0.3)
            stop(holder)
            holder = None
            program.click(*UPTOSS_V0)
            program.click(*UPTOSS_T)
            copied = program.copy_from(*UPTOSS_T)
            checks.equal("paste: the length of t as pasted", len(copied), len(text))
            program.click(*UPTOSS_START)
            program.settle(0.3)
            checks.equal("paste: H for the pasted t", program.copy_from(*UPTOSS_H),
                         model_cases.throw_row("20", "1.5")[2])
        finally:
            if holder is not None:
                stop(holder)
            program.stop()


def step_return(checks, binaries):
    with XSession(*SCREEN) as session:
        program = Program(session, binaries["uptoss"], "C.UTF-8")
        try:
            program.type_into(*UPTOSS_T, "1.5")
            # Tab order from t: V0, V, H, Exit, Start.
            program.keys(*["Tab"] * 5)
            program.keys("Return")
            program.settle(0.3)
            checks.equal("Return on Start: H", program.copy_from(*UPTOSS_H),
                         model_cases.throw_row("20", "1.5")[2])
            program.type_into(*UPTOSS_T, "3")
            program.keys(*["Tab"] * 5)
            program.keys("KP_Enter")
            program.settle(0.3)
            checks.equal("keypad Enter on Start: H", program.copy_from(*UPTOSS_H),
                         model_cases.throw_row("20", "3")[2])
            program.type_into(*UPTOSS_T, "1")
            program.keys("Return")
            program.settle(0.3)
            checks.equal("Return in t presses nothing: H", program.copy_from(*UPTOSS_H),
                         model_cases.throw_row("20", "3")[2])
            checks.equal("no message box", program.message_boxes(), [])
            # Tab order from t to Exit: V0, V, H, Exit.
            program.click(*UPTOSS_T)
            program.keys(*["Tab"] * 4)
            since = time.monotonic()
            program.keys("Return")
            checks.exits_with_zero("Return on Exit", program, since)
        finally:
            program.stop()


def step_window_manager_killed(checks, binaries):
    with XSession(*SCREEN) as session:
        programs = [Program(session, binaries["uptoss"], "C.UTF-8") for _ in range(2)]
        try:
            openbox = session._processes[-1]  # the session's window manager, started last
            openbox.terminate()
            openbox.wait(timeout=5)
            time.sleep(0.3)
            for number, program in enumerate(programs, 1):
                name = f"uptoss {number} without a window manager"
                # Both windows now lie at the same place, and nothing raises a window that is
                # clicked: raise the one to use, as a user cannot.
                program.xdotool("windowraise", program.window)
                uptoss_start(program, "1e30", "1")
                check_message(checks, program, f"{name}: overflow",
                              "Переполнение: результат слишком велик")
                checks.true(f"{name}: still running", program.process.poll() is None)
            for number, program in enumerate(programs, 1):
                program.xdotool("windowraise", program.window)
                # Away first: xdotool's --sync waits for a move, and the other window's Exit lay
                # at the same place.
                program.xdotool("mousemove", "0", "0")
                since = time.monotonic()
                program.click(*UPTOSS_EXIT)
                checks.exits_with_zero(f"uptoss {number} without a window manager: Выход",
                                       program, since)
        finally:
            for program in programs:
                program.stop()


FONTS_WITHOUT_LIBERATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>{cache}</cachedir>
</fontconfig>
"""


def step_no_liberation(checks, binaries):
    with tempfile.TemporaryDirectory(prefix="fonts-") as folder, XSession(*SCREEN) as session:
        config = os.path.join(folder, "fonts.conf")
        with open(config, "w") as out:
            out.write(FONTS_WITHOUT_LIBERATION.format(cache=os.path.join(folder, "cache")))
        for name, binary in binaries.items():
            for missing in (False, True):
                what = f"{name} {'without' if missing else 'with'} Liberation Serif"
                if missing:
                    session.env["FONTCONFIG_FILE"] = config
                program = Program(session, binary, "C.UTF-8")
                session.env.pop("FONTCONFIG_FILE", None)
                try:
                    checks.true(f"{what}: the window opens", bool(program.window))
                    program.xdotool("windowclose", program.window)
                    program.wait_for_exit(5)
                finally:
                    program.stop()
                errors = program.process.stderr.read().decode(errors="replace")
                if missing:
                    checks.equal(f"{what}: one warning line", len(errors.splitlines()), 1)
                    checks.true(f"{what}: names fonts-liberation2", "fonts-liberation2" in errors,
                                errors)
                else:
                    checks.true(f"{what}: no warning", "fonts-liberation2" not in errors, errors)


PARTS = {
    "no-display": step_no_display,
    "platform-plugin-missing": step_platform_plugin_missing,
    "depth-8": step_depth_8,
    "paste": step_paste,
    "return": step_return,
    "window-manager-killed": step_window_manager_killed,
    "no-liberation": step_no_liberation,
}


def main():
    args = arguments.parse(arguments.parser(__doc__, parts=PARTS))
    binaries = args.lessons
    checks = Checks()
    for title in args.step or PARTS:
        try:
            PARTS[title](checks, binaries)
        except Exception as error:  # a step that cannot go on fails as a whole
            checks.failures.append(f"{title}: {error}\n{traceback.format_exc()}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
