"""Checks what a Windows program carries besides its code, read back out of the .exe with
wrestool (icoutils): its icon IDI_ICON1 at 16 to 256 pixels, its version information in Russian
and English, and its manifest (per-monitor DPI awareness v2, no elevation, Windows 10 and 11).

    /usr/bin/python3 tools/check-windows-resources.py PROGRAM.exe NAME_EN NAME_RU
"""

import os
import re
import subprocess
import sys
import tempfile

ICON_SIZES = [16, 24, 32, 48, 64, 256]
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
# Translation blocks: Russian and English (United States), both in UTF-16.
RUSSIAN, ENGLISH = "041904B0", "040904B0"


def resource(program, kind, raw=True):
    command = ["wrestool", "-x", f"--type={kind}", program] + (["--raw"] if raw else [])
    return subprocess.run(command, check=True, capture_output=True).stdout


def version_strings(data):
    """{translation block: {name: value}} from a VS_VERSIONINFO resource: its keys and values are
    UTF-16 strings ended by a zero and padded to 32 bits."""
    # A key's piece begins with its structure's three 16-bit header words: keys end the pieces.
    texts = re.split("\x00+", data.decode("utf-16-le", "replace"))
    blocks, block = {}, None
    for i, text in enumerate(texts):
        match = re.search(r"([0-9A-F]{8})$", text)
        if match and match.group(1) in (RUSSIAN, ENGLISH):
            block = blocks.setdefault(match.group(1), {})
            continue
        for name in ("CompanyName", "FileDescription", "FileVersion", "ProductName",
                     "ProductVersion", "OriginalFilename"):
            if block is not None and text.endswith(name) and i + 1 < len(texts):
                block[name] = texts[i + 1]
    return blocks


def main():
    program, name_en, name_ru = sys.argv[1:4]
    failures = []

    def expect(what, actual, expected):
        if actual != expected:
            failures.append(f"{what}: got {actual!r}, expected {expected!r}")

    with tempfile.TemporaryDirectory() as folder:
        icon = os.path.join(folder, "icon.ico")
        subprocess.run(["wrestool", "-x", "--type=14", "--name=IDI_ICON1", "-o", icon, program],
                       check=True)
        listing = subprocess.run(["icotool", "-l", icon], check=True, capture_output=True,
                                 text=True).stdout if os.path.exists(icon) else ""
        expect("icon sizes", [int(size) for size in re.findall(r"--width=(\d+)", listing)],
               ICON_SIZES)

    blocks = version_strings(resource(program, 16))
    base = os.path.basename(program)
    for block, name in ((RUSSIAN, name_ru), (ENGLISH, name_en)):
        strings = blocks.get(block, {})
        expect(f"{block} FileDescription", strings.get("FileDescription"), name)
        expect(f"{block} FileVersion", strings.get("FileVersion"), "1.0")
        expect(f"{block} ProductVersion", strings.get("ProductVersion"), "1.0")
        expect(f"{block} OriginalFilename", strings.get("OriginalFilename"), base)
    expect("Russian ProductName", blocks.get(RUSSIAN, {}).get("ProductName"), "Уроки энергии")
    expect("English ProductName", blocks.get(ENGLISH, {}).get("ProductName"), "Energy lessons")

    manifest = resource(program, 24).decode("utf-8")
    for what, pattern in (("DPI awareness", r"<dpiAwareness[^>]*>PerMonitorV2\b"),
                          ("no elevation", r'requestedExecutionLevel level="asInvoker"'),
                          ("Windows 10 and 11",
                           re.escape(f'<supportedOS Id="{WINDOWS_10_AND_11}"/>'))):
        if not re.search(pattern, manifest):
            failures.append(f"manifest: {what} missing")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{base}: version information {blocks}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
