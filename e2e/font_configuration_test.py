"""Both windows look the same, to the pixel, under the programs' built-in font configuration and
under the system's whole one, fresh and after a command; and the built-in one is really in use.

A program takes the system's configuration whenever FONTCONFIG_FILE is set, so each window is
shown once as it starts normally and once with FONTCONFIG_FILE naming the system's own
/etc/fonts/fonts.conf, which changes nothing but the path fontconfig takes. A focused text box's
cursor blinks, so each state is grabbed over more than one blink and the sets of distinct
pictures are compared.

    font_configuration_test.py --lesson NAME=PATH... [--save DIR]
"""

import os
import shutil
import signal
import subprocess
import sys
import time

import arguments
from e2e_test import SIDETOSS_CALCULATE, SIDETOSS_INPUTS, UPTOSS_START, UPTOSS_T
from xdriver import CheckFailed, Program
from xsession import XSession

SYSTEM_CONFIG = "/etc/fonts/fonts.conf"
GRABS = 12  # over about 1.6 s: both phases of a cursor blinking once a second
GRAB_PAUSE = 0.13


def uptoss_command(program):
    program.type_into(*UPTOSS_T, "1.5")
    program.click(*UPTOSS_START)


def sidetoss_command(program):
    for place, text in zip(SIDETOSS_INPUTS, ("1.2", "2", "0.5")):  # h, s, t
        program.type_into(*place, text)
    program.click(*SIDETOSS_CALCULATE)


COMMANDS = {"uptoss": uptoss_command, "sidetoss": sidetoss_command}


def pictures(program):
    """The distinct pictures of the window over a little more than one cursor blink."""
    time.sleep(0.5)  # the command's repaint and the window manager's moves are over
    seen = {}
    for _ in range(GRABS):
        image = program.screenshot()
        seen.setdefault(image.rgb, image)
        time.sleep(GRAB_PAUSE)
    return seen


class SystemConfigSession:
    """The session's environment with FONTCONFIG_FILE naming the system's own configuration."""

    def __init__(self, session):
        self.env = dict(session.env, FONTCONFIG_FILE=SYSTEM_CONFIG)


def font_files_read(binary, env):
    """The fontconfig files a program opens up to its first font file (by then fontconfig
    has loaded whichever configuration it uses), by strace; None where strace is missing or may
    not trace."""
    if shutil.which("strace") is None:
        return None
    log = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"fc-trace-{os.getpid()}.log")
    process = subprocess.Popen(["strace", "-f", "-e", "trace=execve,openat", "-o", log, binary], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lines = []
    try:
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and process.poll() is None:
            time.sleep(0.1)
            if os.path.exists(log):
                with open(log) as trace:
                    lines = trace.readlines()
            if any(".ttf" in line for line in lines):
                break
    finally:
        # The program is the first process in the trace; strace ends with it.
        if lines and lines[0].split()[0].isdigit():
            os.kill(int(lines[0].split()[0]), signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if os.path.exists(log):
        os.unlink(log)
    if not any("execve(" in line for line in lines):
        return None  # strace could not trace here (ptrace not allowed)
    # The rules are read through conf.d's links, often from /usr/share/fontconfig/conf.avail.
    return {line.split('"')[1] for line in lines
            if '"/etc/fonts/' in line or '/fontconfig/conf.avail/' in line}


def main():
    args = arguments.parse(arguments.parser(__doc__))
    failures = []
    with XSession() as session:
        for name, binary in args.lessons.items():
            if name not in COMMANDS:
                failures.append(f"{name}: this script has no command of it to run")
                continue
            shots = {}
            for configuration, env_session in (("built-in", session),
                                               ("system", SystemConfigSession(session))):
                program = Program(env_session, binary, "C.UTF-8")
                try:
                    fresh = pictures(program)
                    COMMANDS[name](program)
                    after = pictures(program)
                except CheckFailed as error:
                    failures.append(f"{name} ({configuration}): {error}")
                    continue
                finally:
                    program.stop()
                shots[configuration] = (fresh, after)
                if args.screenshots:
                    for state, images in zip(("fresh", "after"), (fresh, after)):
                        for i, image in enumerate(images.values()):
                            image.save_png(os.path.join(
                                args.screenshots, f"{name}-{configuration}-{state}-{i}.png"))
            if len(shots) < 2:
                continue
            for i, state in enumerate(("fresh", "after the command")):
                ours, system = shots["built-in"][i], shots["system"][i]
                if set(ours) != set(system):
                    failures.append(f"{name} {state}: {len(ours)} distinct pictures under the "
                                    f"built-in configuration, {len(system)} under the system's, "
                                    "and not the same ones")
                else:
                    print(f"{name} {state}: identical ({len(ours)} distinct pictures each)")

            # The built-in configuration reads only the system's fonts.conf and the rules outside
            # its family aliases; the system's reads those aliases (30-metric-aliases.conf).
            files = font_files_read(binary, session.env)
            if files is None:
                print("strace is missing or may not trace: not checked which configuration "
                      "was read")
            elif any("30-metric-aliases" in f for f in files):
                failures.append(f"{name}: read the system's aliases, so the built-in "
                                f"configuration was not used ({sorted(files)})")
            else:
                system_files = font_files_read(binary, SystemConfigSession(session).env)
                if system_files is not None and not any("30-metric-aliases" in f
                                                        for f in system_files):
                    failures.append(f"{name}: with FONTCONFIG_FILE set, the system's aliases "
                                    f"were not read ({sorted(system_files)})")
                else:
                    print(f"{name}: the built-in configuration is used, and the system's when "
                          "FONTCONFIG_FILE is set")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
