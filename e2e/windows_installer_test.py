"""The Windows installer's round trip under Wine, in the prefix WINEPREFIX names (a private one,
tools/wine-prefix run): a silent install puts both programs, the read-me and the uninstaller into
Program Files, the Start-menu and desktop shortcuts under the programs' Russian names, and the
uninstaller's entry into the registry; the installed uptoss starts and ends with Выход; a silent
uninstall then leaves the prefix's files and the registry as they were before the install.

    PYTHONPATH=tools /usr/bin/python3 e2e/windows_installer_test.py --setup energy-lessons-1.0-setup.exe
"""

import argparse
import filecmp
import getpass
import os
import re
import subprocess
import sys
import time

from e2e_test import UPTOSS_EXIT, Checks, check_window
from xdriver import Program
from xsession import XSession

INSTALL_DIR = "Program Files/Уроки энергии"
INSTALLED_FILES = ["readme-ru.txt", "sidetoss.exe", "uninstall.exe", "uptoss.exe"]
SHORTCUT_DIRS = ["ProgramData/Microsoft/Windows/Start Menu/Programs", "users/Public/Desktop"]
SHORTCUTS = ["Бросок вверх.lnk", "Бросок горизонтально.lnk"]
UNINSTALL_KEY = ("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
                 "\\EnergyLessons")
# A line of regedit's export: "name"="text" or "name"=dword:hex digits.
REG_VALUE = r'"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))'
# Folders where Wine itself writes as programs run (temporary files, the font cache).
WINE_OWN = ("windows/temp", "windows/Fonts", f"users/{getpass.getuser()}/Temp",
            f"users/{getpass.getuser()}/AppData/Local/Temp")


def wine(*args, env, check=True):
    result = subprocess.run(["wine", *args], env=env, capture_output=True, text=True, timeout=120)
    if check and result.returncode != 0:
        raise RuntimeError(f"wine {' '.join(args)}: status {result.returncode}: {result.stderr}")
    return result


def files_of(drive_c):
    found = set()
    for top, dirs, files in os.walk(drive_c):
        relative = os.path.relpath(top, drive_c)
        if relative.startswith(WINE_OWN):
            continue
        found.update(os.path.normpath(os.path.join(relative, name)) for name in dirs + files)
    return found


def registry_values(key, env):
    """The values of a registry key as {name: text or number}, or None when there is no such key.
    Read from regedit's export (UTF-16), which keeps every character, where `reg query` writes
    in the console's code page."""
    export = os.path.join(env["WINEPREFIX"], "drive_c", "windows", "temp", "key.reg")
    if os.path.exists(export):
        os.remove(export)
    wine("regedit", "/E", r"C:\windows\temp\key.reg", key, env=env, check=False)
    if not os.path.exists(export):
        return None
    with open(export, "rb") as file:
        text = file.read().decode("utf-16")
    os.remove(export)
    values = {}
    for line in text.splitlines():
        match = re.fullmatch(REG_VALUE, line)
        if match:
            name, string, dword = match.groups()
            unescape = lambda t: re.sub(r"\\(.)", r"\1", t)  # noqa: E731
            values[unescape(name)] = unescape(string) if dword is None else int(dword, 16)
    return values


def wait_for_wine(env):
    """Waits until every program of the prefix has ended (the uninstaller runs as a copy of
    itself, after the one started has ended)."""
    subprocess.run(["wineserver", "-w"], env=env, timeout=120)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    args = parser.parse_args()
    prefix = os.environ["WINEPREFIX"]
    drive_c = os.path.join(prefix, "drive_c")
    dist = os.path.dirname(os.path.abspath(args.setup))
    checks = Checks()

    with XSession(1280, 1024) as session:
        env = session.env
        before = files_of(drive_c)
        checks.equal("no uninstall entry before", registry_values(UNINSTALL_KEY, env), None)

        since = time.monotonic()
        status = wine(args.setup, "/S", env=env, check=False).returncode
        wait_for_wine(env)
        print(f"silent install: status {status} after {time.monotonic() - since:.1f} s")
        checks.equal("silent install: status", status, 0)

        install_dir = os.path.join(drive_c, INSTALL_DIR)
        checks.equal("installed files", sorted(os.listdir(install_dir))
                     if os.path.isdir(install_dir) else None, INSTALLED_FILES)
        for program in ("uptoss.exe", "sidetoss.exe"):
            path = os.path.join(install_dir, program)
            checks.true(f"{program} installed as built",
                        os.path.isfile(path) and filecmp.cmp(path, os.path.join(dist, program),
                                                             shallow=False))
        for folder in SHORTCUT_DIRS:
            for shortcut in SHORTCUTS:
                checks.true(f"shortcut {folder}/{shortcut}",
                            os.path.isfile(os.path.join(drive_c, folder, shortcut)))

        values = registry_values(UNINSTALL_KEY, env) or {}
        print("uninstall entry:", values)
        windows_dir = "C:\\" + INSTALL_DIR.replace("/", "\\")
        checks.equal("DisplayName", values.get("DisplayName"), "Уроки энергии")
        checks.equal("DisplayVersion", values.get("DisplayVersion"), "1.0")
        checks.true("Publisher", bool(values.get("Publisher")))
        checks.equal("DisplayIcon", values.get("DisplayIcon"), windows_dir + "\\uptoss.exe,0")
        checks.equal("UninstallString", values.get("UninstallString"),
                     f'"{windows_dir}\\uninstall.exe"')
        paths = [os.path.join(install_dir, name) for name in INSTALLED_FILES]
        size_kib = sum(os.path.getsize(path) for path in paths if os.path.isfile(path)) / 1024
        estimated = values.get("EstimatedSize", 0)
        checks.true("EstimatedSize within a tenth of the installed files' size",
                    abs(estimated - size_kib) <= size_kib / 10,
                    f"{estimated} KiB, {size_kib:.0f} KiB")

        program = Program(session, ["wine", windows_dir + "\\uptoss.exe"], "C.UTF-8")
        try:
            check_window(checks, program, "installed uptoss", " ", (994, 682), placement="printed")
            since = time.monotonic()
            program.click(*UPTOSS_EXIT)
            checks.exits_with_zero("installed uptoss: Выход", program, since)
        finally:
            program.stop()
        wait_for_wine(env)

        since = time.monotonic()
        status = wine(windows_dir + "\\uninstall.exe", "/S", env=env, check=False).returncode
        wait_for_wine(env)
        print(f"silent uninstall: status {status} after {time.monotonic() - since:.1f} s")
        checks.equal("silent uninstall: status", status, 0)
        checks.equal("uninstall entry after", registry_values(UNINSTALL_KEY, env), None)
        after = files_of(drive_c)
        checks.equal("left behind by the round trip", sorted(after - before), [])
        checks.equal("removed by the round trip", sorted(before - after), [])

    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
