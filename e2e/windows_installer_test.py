"""The Windows installer and uninstaller under Wine, in the prefix WINEPREFIX names (a private
one, tools/wine-prefix run). Steps (--step, each may be given; without, all of them in turn):
  round-trip  a silent install puts both programs, the read-me and the uninstaller into Program
              Files, the Start-menu and desktop shortcuts under the programs' Russian names, and
              the uninstaller's entry into the registry; the installed uptoss starts and ends with
              Выход; a silent uninstall then leaves the prefix's files and the registry as they
              were before the install.
  running     with an installed lesson program running, a silent uninstall and a silent install
              over it both fail with a non-zero status and leave the install as it was (files,
              entry, shortcuts, uninstaller); once it is closed, both succeed.
  asking      the same as a user runs the setup and the uninstaller: a message asks to close
              the program; Cancel keeps the install, Retry once it is closed removes it.
  folders     installed into a folder of the user's choice (/D=), the uninstall removes the
              folders the install created, when empty, and no folder that was there before;
              installed again into another folder, the first install is uninstalled.

    PYTHONPATH=tools /usr/bin/python3 e2e/windows_installer_test.py --setup energy-lessons-1.0-setup.exe
"""

import filecmp
import getpass
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
import arguments  # noqa: E402
from e2e_test import SIDETOSS_EXIT, UPTOSS_EXIT, Checks, check_window  # noqa: E402
from xdriver import CheckFailed, Program  # noqa: E402
from xsession import XSession  # noqa: E402

INSTALL_DIR = "Program Files/Уроки энергии"
INSTALLED_FILES = ["readme-ru.txt", "sidetoss.exe", "uninstall.exe", "uptoss.exe"]
SHORTCUT_DIRS = ["ProgramData/Microsoft/Windows/Start Menu/Programs", "users/Public/Desktop"]
SHORTCUTS = ["Бросок вверх.lnk", "Бросок горизонтально.lnk"]
README = os.path.join(HERE, "..", "packaging", "windows", "readme-ru.txt")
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
    # regedit says so (in English, under the C locale) when the key is not there, and exits with
    # 0 either way. Without those words and without the export, regedit itself did not run to the
    # end (a prefix still starting under load): asked again, then reported as such, not as a
    # missing key.
    for _ in range(3):
        result = wine("regedit", "/E", r"C:\windows\temp\key.reg", key,
                      env=dict(env, LC_ALL="C.UTF-8"), check=False)
        if os.path.exists(export):
            break
        if "Unable to open the registry key" in result.stdout + result.stderr:
            return None
        time.sleep(1)
    else:
        raise RuntimeError(f"regedit /E {key}: no export and no word why (status "
                           f"{result.returncode}): {result.stdout.strip()} {result.stderr.strip()}")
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


def windows_path(relative):
    """The Windows path of a folder of drive C given as relative to it, with "/"."""
    return "C:\\" + relative.replace("/", "\\")


def run_silent(what, command, env, wait=True):
    """Runs an installer or the uninstaller silently and returns its status. wait: also waits for
    every program of the prefix to end (what the uninstaller leaves to a copy of itself); not
    while a lesson program is meant to go on running."""
    since = time.monotonic()
    status = wine(*command, env=env, check=False).returncode
    if wait:
        wait_for_wine(env)
    print(f"{what}: status {status} after {time.monotonic() - since:.1f} s")
    return status


def install_command(setup, folder=None):
    """A silent install, into folder (a Windows path) with /D=. NSIS reads /D= as all that
    follows it, unquoted; Wine joins the arguments with a space and quotes any that holds one, so
    the path goes in as its pieces between the spaces."""
    return [setup, "/S", *(("/D=" + folder).split(" ") if folder else [])]


def uninstall_command(folder):
    return [folder + "\\uninstall.exe", "/S"]


def install_state(install_dir, drive_c, env):
    """What makes an install whole: its files and their contents, the shortcuts and the entry."""
    files = {}
    if os.path.isdir(install_dir):
        for name in sorted(os.listdir(install_dir)):
            with open(os.path.join(install_dir, name), "rb") as file:
                files[name] = hashlib.sha256(file.read()).hexdigest()[:16]
    shortcuts = [f"{folder}/{shortcut}" for folder in SHORTCUT_DIRS for shortcut in SHORTCUTS
                 if os.path.isfile(os.path.join(drive_c, folder, shortcut))]
    return {"files": files, "shortcuts": shortcuts,
            "entry": registry_values(UNINSTALL_KEY, env)}


def differences(expected, actual):
    """How one install_state differs from another, one line a difference."""
    found = []
    for name in sorted(set(expected["files"]) | set(actual["files"])):
        if name not in actual["files"]:
            found.append(f"file {name} gone")
        elif name not in expected["files"]:
            found.append(f"file {name} added")
        elif expected["files"][name] != actual["files"][name]:
            found.append(f"file {name} changed")
    for shortcut in sorted(set(expected["shortcuts"]) ^ set(actual["shortcuts"])):
        found.append(f"shortcut {shortcut} " + ("gone" if shortcut in expected["shortcuts"]
                                                else "added"))
    if expected["entry"] != actual["entry"]:
        found.append(f"uninstall entry {expected['entry']} became {actual['entry']}")
    return found


def assume_running(lesson, path, when):
    """The lesson program runs under Wine, shows its window and runs from path (Wine maps the
    program's file into the process, as Windows does): else what follows would test nothing."""
    name = os.path.basename(path)
    status = lesson.process.poll()
    if status is not None:
        raise CheckFailed(f"{name} does not run {when}: it ended with status {status}")
    if lesson.window not in lesson.windows_of_process():
        raise CheckFailed(f"{name} shows no window {when}")
    with open(f"/proc/{lesson.process.pid}/maps", "rb") as maps:
        if os.path.realpath(path).encode() not in maps.read():
            raise CheckFailed(f"{name} runs {when}, but not from {path}: that file is not mapped")


def run_round_trip(checks, session, setup, drive_c):
    env = session.env
    dist = os.path.dirname(os.path.abspath(setup))
    before = files_of(drive_c)
    checks.equal("no uninstall entry before", registry_values(UNINSTALL_KEY, env), None)

    since = time.monotonic()
    status = wine(setup, "/S", env=env, check=False).returncode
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


def run_running(checks, session, setup, drive_c):
    env = session.env
    dist = os.path.dirname(os.path.abspath(setup))
    before = files_of(drive_c)
    install_dir = os.path.join(drive_c, INSTALL_DIR)
    windows_dir = windows_path(INSTALL_DIR)
    readme = os.path.join(install_dir, "readme-ru.txt")
    if run_silent("silent install", install_command(setup), env) != 0:
        raise CheckFailed("the silent install failed: no install to run a lesson from")
    whole = install_state(install_dir, drive_c, env)
    if sorted(whole["files"]) != INSTALLED_FILES or whole["entry"] is None:
        raise CheckFailed(f"the silent install is not whole: {whole}")

    for program, exit_place in (("uptoss.exe", UPTOSS_EXIT), ("sidetoss.exe", SIDETOSS_EXIT)):
        path = os.path.join(install_dir, program)
        lesson = Program(session, ["wine", windows_dir + "\\" + program], "C.UTF-8")
        try:
            assume_running(lesson, path, "before the uninstall")
            status = run_silent(f"{program} running: silent uninstall",
                                uninstall_command(windows_dir), env, wait=False)
            checks.true(f"{program} running: the silent uninstall fails", status != 0,
                        f"status {status}")
            checks.equal(f"{program} running: what the failed uninstall changed",
                         differences(whole, install_state(install_dir, drive_c, env)), [])

            # The read-me marked, so that a file the install replaces shows.
            assume_running(lesson, path, "before the install over it")
            with open(readme, "ab") as file:
                file.write(b"marked\r\n")
            marked = install_state(install_dir, drive_c, env)
            status = run_silent(f"{program} running: silent install over it",
                                install_command(setup), env, wait=False)
            after = install_state(install_dir, drive_c, env)
            replaced = [name for name in ("uptoss.exe", "sidetoss.exe", "readme-ru.txt")
                        if after["files"].get(name, marked["files"].get(name))
                        != marked["files"].get(name)]
            if status == 0:
                checks.true(f"{program} running: the silent install over it, status 0, replaced "
                            "every file", len(replaced) == 3 and filecmp.cmp(
                                path, os.path.join(dist, program), shallow=False),
                            f"replaced only {replaced}")
            else:
                checks.equal(f"{program} running: what the failed install over it changed",
                             differences(marked, after), [])
            checks.true(f"{program} running: the silent install over it fails", status != 0,
                        f"status {status}")
            assume_running(lesson, path, "after the install over it")
            since = time.monotonic()
            lesson.click(*exit_place)
            checks.exits_with_zero(f"{program}: Выход", lesson, since)
        finally:
            lesson.stop()
        wait_for_wine(env)
        whole = install_state(install_dir, drive_c, env)

    # Closed: the install over it replaces the files, and the uninstall removes it all.
    status = run_silent("closed: silent install over the install", install_command(setup), env)
    checks.equal("closed: silent install over the install: status", status, 0)
    for name, built in (("uptoss.exe", os.path.join(dist, "uptoss.exe")),
                        ("sidetoss.exe", os.path.join(dist, "sidetoss.exe")),
                        ("readme-ru.txt", README)):
        path = os.path.join(install_dir, name)
        checks.true(f"closed: {name} replaced",
                    os.path.isfile(path) and filecmp.cmp(path, built, shallow=False))
    checks.equal("closed: the install over the install: installed files",
                 sorted(install_state(install_dir, drive_c, env)["files"]), INSTALLED_FILES)
    status = run_silent("closed: silent uninstall", uninstall_command(windows_dir), env)
    checks.equal("closed: silent uninstall: status", status, 0)
    checks.equal("closed: uninstall entry after", registry_values(UNINSTALL_KEY, env), None)
    after = files_of(drive_c)
    checks.equal("closed: left behind by the install and uninstall", sorted(after - before), [])
    checks.equal("closed: removed by the install and uninstall", sorted(before - after), [])


WINDOW_WAIT = 30.0  # seconds; only what has not appeared by then fails


def titled_windows(env, title):
    """The visible windows titled title (compared here: xdotool's pattern misses non-ASCII)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                           env=env, capture_output=True, text=True, timeout=30).stdout.split()
    return [window for window in found
            if subprocess.run(["xdotool", "getwindowname", window], env=env, capture_output=True,
                              text=True, timeout=30).stdout.strip() == title]


def new_window(env, title, known, what):
    deadline = time.monotonic() + WINDOW_WAIT
    while time.monotonic() < deadline:
        fresh = [window for window in titled_windows(env, title) if window not in known]
        if fresh:
            time.sleep(0.3)  # its first paint
            return fresh[0]
        time.sleep(0.1)
    raise CheckFailed(f"{what}: no window titled {title!r} appeared")


def press(env, window, key, what):
    """Presses key in window, once the window manager has made it the active one."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], env=env, timeout=30)
    active = subprocess.run(["xdotool", "getactivewindow"], env=env, capture_output=True,
                            text=True, timeout=30).stdout.strip()
    if active != window:
        raise CheckFailed(f"{what}: window {window} is not the active one ({active} is)")
    subprocess.run(["xdotool", "key", key], env=env, timeout=30)


# As a user runs them, with uptoss running: (what, the program run in the install folder or the
# setup, its windows' title, the keys that lead to the point of removing or replacing the programs,
# the answer to the message that then asks to close uptoss). The setup's Retry goes the way of the
# uninstaller's.
ASKING_CASES = [
    ("setup over it, Cancel", None, "Установка Уроки энергии 1.0",
     ["Return", "Return", "Return"], "Cancel"),  # Далее, Далее, Установить
    ("uninstall, Cancel", "uninstall.exe", "Удаление Уроки энергии 1.0", ["Return"],  # Удалить
     "Cancel"),
    ("uninstall, Retry", "uninstall.exe", "Удаление Уроки энергии 1.0", ["Return"], "Retry"),
]


def run_asking(checks, session, setup, drive_c):
    """A message asks to close uptoss; Cancel there keeps the install whole, and Retry once uptoss
    is closed goes on and removes it all."""
    env = session.env
    before = files_of(drive_c)
    install_dir = os.path.join(drive_c, INSTALL_DIR)
    windows_dir = windows_path(INSTALL_DIR)
    if run_silent("silent install", install_command(setup), env) != 0:
        raise CheckFailed("the silent install failed: no install to run a lesson from")
    whole = install_state(install_dir, drive_c, env)
    path = os.path.join(install_dir, "uptoss.exe")
    lesson = Program(session, ["wine", windows_dir + "\\uptoss.exe"], "C.UTF-8")
    try:
        for what, program, title, keys, answer in ASKING_CASES:
            # In Russian, as at school: Wine's buttons of the message then read so too.
            started = subprocess.Popen(["wine", windows_dir + "\\" + program if program else setup],
                                       env=dict(env, LANG="ru_RU.UTF-8"),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                page = new_window(env, title, [], f"{what}: the first page")
                assume_running(lesson, path, f"when {what} starts")
                for key in keys:
                    press(env, page, key, f"{what}: {key} on a page")
                    time.sleep(0.5)  # the next page
                message = new_window(env, title, [page], f"{what}: the message")
                checks.equal(f"{what}: what changed while the message asks",
                             differences(whole, install_state(install_dir, drive_c, env)), [])
                if answer == "Cancel":
                    press(env, message, "Escape", f"{what}: the message's Отмена")
                else:
                    since = time.monotonic()
                    lesson.click(*UPTOSS_EXIT)
                    checks.exits_with_zero(f"{what}: uptoss: Выход", lesson, since)
                    press(env, message, "Return", f"{what}: the message's Повтор")
                # The page ends once the entry, removed last, is gone, or at once when cancelled.
                deadline = time.monotonic() + WINDOW_WAIT
                while (answer == "Retry" and registry_values(UNINSTALL_KEY, env) is not None
                       and time.monotonic() < deadline):
                    time.sleep(0.2)
                time.sleep(0.5)
                press(env, page, "Return", f"{what}: the last page's button")
                try:
                    status = started.wait(timeout=WINDOW_WAIT)
                except subprocess.TimeoutExpired:
                    status = None
            finally:
                if started.poll() is None:
                    started.kill()
                    started.wait()
            print(f"{what}: status {status}")
            if answer == "Cancel":
                checks.true(f"{what}: status not 0", status not in (0, None), f"status {status}")
                checks.equal(f"{what}: what the cancelled run changed",
                             differences(whole, install_state(install_dir, drive_c, env)), [])
            else:
                checks.equal(f"{what}: status", status, 0)
    finally:
        lesson.stop()
    wait_for_wine(env)
    checks.equal("uninstall entry after", registry_values(UNINSTALL_KEY, env), None)
    after = files_of(drive_c)
    checks.equal("left behind by the install and uninstall", sorted(after - before), [])
    checks.equal("removed by the install and uninstall", sorted(before - after), [])


# (the folder installed into, folders there before the install, a file put in after it), all
# relative to drive C.
FOLDER_CASES = [
    ("Мои программы/Уроки", [], None),
    ("Учитель/Уроки энергии", ["Учитель"], None),
    ("Школа/Физика/Уроки", ["Школа"], None),
    ("Мои программы/Уроки", [], "Мои программы/заметки.txt"),
    ("Уроки", ["Уроки"], None),
]


def run_folders(checks, session, setup, drive_c):
    env = session.env
    for folder, existing, added in FOLDER_CASES:
        name = f"/D={windows_path(folder)}" + (f", {existing} there before" if existing else "") + (
            f", {added} added" if added else "")
        before = files_of(drive_c)
        for made in existing:
            os.makedirs(os.path.join(drive_c, made))
        try:
            windows_dir = windows_path(folder)
            status = run_silent(f"{name}: silent install", install_command(setup, windows_dir),
                                env)
            checks.equal(f"{name}: silent install: status", status, 0)
            install_dir = os.path.join(drive_c, folder)
            checks.equal(f"{name}: installed files", sorted(os.listdir(install_dir))
                         if os.path.isdir(install_dir) else None, INSTALLED_FILES)
            checks.equal(f"{name}: InstallLocation",
                         (registry_values(UNINSTALL_KEY, env) or {}).get("InstallLocation"),
                         windows_dir)
            if added:
                with open(os.path.join(drive_c, added), "w", encoding="utf-8") as file:
                    file.write("Физика, 9 класс\n")
            status = run_silent(f"{name}: silent uninstall", uninstall_command(windows_dir), env)
            checks.equal(f"{name}: silent uninstall: status", status, 0)
            checks.equal(f"{name}: uninstall entry after", registry_values(UNINSTALL_KEY, env),
                         None)
            kept = set(existing) | ({added, os.path.dirname(added)} if added else set())
            after = files_of(drive_c)
            checks.equal(f"{name}: left behind", sorted(after - before - kept), [])
            checks.equal(f"{name}: removed", sorted((before | kept) - after), [])
        finally:
            for top in {path.split("/")[0] for path in [folder, *existing]}:
                shutil.rmtree(os.path.join(drive_c, top), ignore_errors=True)
            wait_for_wine(env)


    # Installed again, into another folder: the first install is uninstalled, not left behind.
    before = files_of(drive_c)
    moved = "Мои программы/Уроки"
    name = f"moved from {windows_path(INSTALL_DIR)} to {windows_path(moved)}"
    status = run_silent(f"{name}: silent install", install_command(setup), env)
    checks.equal(f"{name}: the first silent install: status", status, 0)
    status = run_silent(f"{name}: silent install", install_command(setup, windows_path(moved)),
                        env)
    checks.equal(f"{name}: the second silent install: status", status, 0)
    checks.equal(f"{name}: the first install's folder",
                 os.path.exists(os.path.join(drive_c, INSTALL_DIR)), False)
    state = install_state(os.path.join(drive_c, moved), drive_c, env)
    checks.equal(f"{name}: installed files", sorted(state["files"]), INSTALLED_FILES)
    checks.equal(f"{name}: shortcuts", len(state["shortcuts"]), 4)
    checks.equal(f"{name}: InstallLocation", (state["entry"] or {}).get("InstallLocation"),
                 windows_path(moved))
    status = run_silent(f"{name}: silent uninstall", uninstall_command(windows_path(moved)), env)
    checks.equal(f"{name}: silent uninstall: status", status, 0)
    after = files_of(drive_c)
    checks.equal(f"{name}: left behind", sorted(after - before), [])
    checks.equal(f"{name}: removed", sorted(before - after), [])


PARTS = {"round-trip": run_round_trip, "running": run_running, "asking": run_asking,
         "folders": run_folders}


def main():
    parser = arguments.parser(__doc__, parts=PARTS, lessons=False)
    parser.add_argument("--setup", required=True)
    args = arguments.parse(parser)
    drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    checks = Checks()
    for title in args.step or list(PARTS):
        print(f"--- {title}")
        try:
            with XSession(1280, 1024) as session:
                PARTS[title](checks, session, args.setup, drive_c)
        except (CheckFailed, Exception) as error:  # a step that cannot go on fails as a whole
            checks.failures.append(f"{title}: {error}\n{traceback.format_exc()}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
