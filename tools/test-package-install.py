#!/usr/bin/python3
"""Installs the Debian package into a fresh Debian 12 tree and starts both programs from there.

    tools/test-package-install.py [package.deb | build dir] [--keep] [--mirror SOURCES]

With a .deb, tests that file; with a directory (default build-package), first builds the package
there with packaging/build-deb.sh. Needs root, mmdebstrap, unshare, Xvfb, openbox and xdotool.

1. mmdebstrap makes a bookworm tree (variant apt) from the host's Debian sources and, inside it,
   `apt-get install --no-install-recommends ./<package>.deb`: the Depends alone must be enough.
2. An X session runs on the host (tools/xsession.py); each program runs chrooted in the tree, in
   a mount namespace of its own where the host's /tmp/.X11-unix, /proc and /dev are bound in, so
   no mount outlives it.
3. From the host, xdotool waits for the program's window to be mapped at its size, closes
   it through the window manager (Alt+F4, a WM_DELETE_WINDOW) and the program must exit with 0.

The tree is removed at the end unless --keep is given.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
source_dir = os.path.dirname(here)
sys.path.insert(0, here)
from xsession import XSession  # noqa: E402

APP_ID_PREFIX = "org.example.energylessons"
# Each program with the size of its window's client area in pixels.
PROGRAMS = {"uptoss": "994x682", "sidetoss": "960x578"}
WINDOW_TIMEOUT = 60.0
EXIT_TIMEOUT = 10.0

# Runs "$@" chrooted in the tree "$1" in a private mount namespace (unshare -m), with the X
# sockets, /proc and /dev of the host bound in. Each exec keeps the process id, so the program's
# id is that of the unshare the test starts.
CHROOT_RUN = r"""
set -e
tree=$1; shift
mkdir -p "$tree/tmp/.X11-unix" "$tree/tmp/runtime"
chmod 0700 "$tree/tmp/runtime"
mount --bind /tmp/.X11-unix "$tree/tmp/.X11-unix"
mount -t proc proc "$tree/proc"
mount --rbind /dev "$tree/dev"
exec chroot "$tree" "$@"
"""


class Failure(Exception):
    pass


def step(text):
    print(f"== {text}", flush=True)


def debian_sources(mirror):
    """The host's enabled apt sources for Debian bookworm, as files mmdebstrap pastes in."""
    if mirror:
        return [mirror]
    found = []
    candidates = ["/etc/apt/sources.list"] + sorted(
        glob.glob("/etc/apt/sources.list.d/*.list") + glob.glob("/etc/apt/sources.list.d/*.sources"))
    for path in candidates:
        try:
            with open(path, encoding="utf-8") as source:
                text = source.read()
        except OSError:
            continue
        lines = [line for line in text.splitlines() if line.strip() and not line.startswith("#")]
        if any("bookworm" in line for line in lines) and any("debian" in line for line in lines) \
                and "nodesource" not in text and "google" not in text:
            found.append(path)
    if not found:
        raise Failure("no Debian bookworm source found under /etc/apt; give one with --mirror")
    return found


def build_package(build_dir):
    step(f"packaging/build-deb.sh {build_dir}")
    result = subprocess.run(["sh", os.path.join(source_dir, "packaging", "build-deb.sh"), build_dir],
                            cwd=source_dir, stdout=subprocess.PIPE, text=True)
    sys.stdout.write(result.stdout)
    if result.returncode != 0:
        raise Failure("building the package failed")
    return os.path.join(source_dir, result.stdout.strip().splitlines()[-1])


def make_tree(tree, deb, sources):
    name = os.path.basename(deb)
    command = [
        "mmdebstrap", "--mode=root", "--variant=apt", "--quiet",
        f"--customize-hook=copy-in {deb} /tmp",
        "--customize-hook=chroot \"$1\" sh -c "
        f"'cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "
        f"--no-install-recommends ./{name}'",
        "--customize-hook=chroot \"$1\" dpkg-query -W energy-lessons",
        "bookworm", tree] + sources
    step("mmdebstrap bookworm, then apt-get install ./" + name)
    if subprocess.run(command).returncode != 0:
        raise Failure("mmdebstrap or the installation in the tree failed")


def mounts_under(tree):
    prefix = os.path.realpath(tree).rstrip("/") + "/"
    with open("/proc/self/mountinfo", encoding="utf-8") as mountinfo:
        points = [line.split()[4] for line in mountinfo]
    return [point for point in points if (point + "/").startswith(prefix)]


def xdotool(session, *arguments, timeout=10.0):
    return subprocess.run(["xdotool", *arguments], env=session.env, capture_output=True, text=True,
                          timeout=timeout)


def check_fonts(tree):
    """The windows ask for "Times New Roman"; fontconfig in the tree must give Liberation Serif."""
    if not os.path.exists(os.path.join(tree, "usr/bin/fc-match")):
        print("fc-match is not in the tree; font check skipped")
        return
    result = subprocess.run(["chroot", tree, "fc-match", "Times New Roman"], capture_output=True,
                            text=True)
    print(f"fc-match \"Times New Roman\": {result.stdout.strip()}")
    if "Liberation Serif" not in result.stdout:
        raise Failure("Times New Roman does not resolve to Liberation Serif in the tree")


def desktop_command(tree, program):
    """The command line of the program's installed desktop entry, as a menu would run it."""
    entry = os.path.join(tree, "usr/share/applications", f"{APP_ID_PREFIX}.{program}.desktop")
    with open(entry, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("Exec="):
                return line[len("Exec="):].split()
    raise Failure(f"{entry} has no Exec line")


def wait_for_window(session, process, program):
    """The visible window of the process, polled so that a program that dies says so at once."""
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise Failure(f"{program} ended with {process.returncode} before showing a window")
        windows = xdotool(session, "search", "--onlyvisible", "--pid", str(process.pid)).stdout
        if windows.split():
            return windows.split()[0]
        time.sleep(0.1)
    # Say what there is: windows of the process that never became visible, and their state.
    unmapped = xdotool(session, "search", "--pid", str(process.pid)).stdout.split()
    states = [xwininfo_state(session, window) for window in unmapped]
    raise Failure(f"{program}: no window mapped within {WINDOW_TIMEOUT:.0f} s "
                  f"(windows of the process: {', '.join(states) or 'none'})")


def xwininfo_state(session, window):
    info = subprocess.run(["xwininfo", "-id", window], env=session.env, capture_output=True,
                          text=True).stdout
    fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    return f"{window} {fields.get('Width', '?')}x{fields.get('Height', '?')} " \
           f"{fields.get('Map State', '?')}"


def run_program(session, tree, program):
    command = desktop_command(tree, program)
    step(f"{program}: start {' '.join(command)} in the tree, wait for its window, close it")
    environment = ["/usr/bin/env", "-i", f"DISPLAY={session.display}", "HOME=/root",
                   "LC_ALL=C.UTF-8", "XDG_RUNTIME_DIR=/tmp/runtime", "PATH=/usr/bin:/bin"]
    process = subprocess.Popen(
        ["unshare", "--mount", "--propagation", "private", "sh", "-c", CHROOT_RUN, "sh", tree,
         *environment, *command],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    started = time.monotonic()
    try:
        window = wait_for_window(session, process, program)
        geometry = xdotool(session, "getwindowgeometry", window).stdout
        size = next((line.split()[-1] for line in geometry.splitlines() if "Geometry:" in line), "")
        print(f"window {window} mapped after {time.monotonic() - started:.1f} s, {size}")
        if size != PROGRAMS[program]:
            raise Failure(f"{program}: the window is {size}, not {PROGRAMS[program]}")
        if process.poll() is not None:
            raise Failure(f"{program} ended on its own with {process.returncode}")

        xdotool(session, "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4")
        try:
            status = process.wait(timeout=EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{program} did not end within {EXIT_TIMEOUT:.0f} s of closing") from None
        if status != 0:
            raise Failure(f"{program} exited with {status} after its window was closed")
        print(f"{program} exited with 0")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        output = process.stdout.read()
        if output.strip():
            print(f"--- output of {program}:\n{output.rstrip()}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("package", nargs="?", default="build-package",
                        help="the .deb to test, or a build directory to build it in")
    parser.add_argument("--keep", action="store_true", help="keep the tree and print its path")
    parser.add_argument("--mirror", help="apt sources file or mirror URI for mmdebstrap")
    args = parser.parse_args()

    if os.geteuid() != 0:
        print("needs root: mmdebstrap --mode=root, chroot and mount", file=sys.stderr)
        return 2
    for tool in ("mmdebstrap", "unshare", "chroot", "Xvfb", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} not found (apt-get install mmdebstrap xvfb openbox xdotool)",
                  file=sys.stderr)
            return 2

    started = time.monotonic()
    tree = None
    try:
        if os.path.isdir(args.package) or not args.package.endswith(".deb"):
            deb = build_package(args.package)
        else:
            deb = os.path.abspath(args.package)
        if not os.path.isfile(deb):
            raise Failure(f"{deb} does not exist")
        sources = debian_sources(args.mirror)
        tree = tempfile.mkdtemp(prefix="energy-lessons-tree-")
        made = time.monotonic()
        make_tree(tree, deb, sources)
        print(f"tree made and package installed in {time.monotonic() - made:.0f} s")
        check_fonts(tree)
        with XSession() as session:
            for program in PROGRAMS:
                run_program(session, tree, program)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if tree is not None:
            left = mounts_under(tree)
            if left:
                print(f"mounts left under {tree}, not removing it: {left}", file=sys.stderr)
            elif args.keep:
                print(f"tree kept: {tree}")
            else:
                shutil.rmtree(tree)
    print(f"package install test passed in {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
