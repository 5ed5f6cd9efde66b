"""Moves a linked page's WebAssembly out of its script into a data block of its own, deflated.

    /usr/bin/python3 wasm_block.py PAGE

em++ (-sSINGLE_FILE) writes the program's WebAssembly into the page's one script, as the base64
data: URL that wasmBinaryFile holds. A Content-Security-Policy names that script by its hash, and so
every change to the C++ would change the policy a site has to allow. Here the bytes leave the
script: they stand, base64 as before, in <script type="application/octet-stream" id="lesson-wasm">
just before it, deflated first (a zlib stream written by zopfli, whose Adler-32 the page checks;
data-length is its length inflated): a WebAssembly binary deflates to less than half. A script
element of a type that is not JavaScript is a data block, which the browser never executes and which
a policy therefore does not govern (HTML, "prepare the script element", returns for it before the
inline check of CSP). The script (shell/instantiate.js) compiles the block's bytes; its text, and
with it the hash, is then the JavaScript alone: the compiler's glue and the shell's own scripts
(shell/inflate.js inflates the block where the browser has no DecompressionStream).

What the WebAssembly costs is printed: its bytes, deflated, as it stands in the page, and that
gzipped (as a server sends it).

The page is rewritten in place; a page without exactly one such data: URL, or that already has the
block, is an error (the build fails rather than ship a page that cannot start).
"""

import base64
import gzip
import os
import re
import subprocess
import sys
import tempfile
import zlib

import page_file

BLOCK_ID = "lesson-wasm"
# The glue's one assignment of the program's bytes; emptied, it names no file and no URL (the
# WebAssembly is never fetched: shell/instantiate.js compiles it).
WASM_URL = re.compile(r'wasmBinaryFile="data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')


def deflated(data):
    """data as a zlib stream, by zopfli (Debian's zopfli): about 5 % smaller than zlib's best,
    and the same bytes each time. Checked by inflating it back."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "program.wasm")
        with open(path, "wb") as out:
            out.write(data)
        done = subprocess.run(["zopfli", "--zlib", "-c", path], capture_output=True)
    if done.returncode != 0 or zlib.decompress(done.stdout) != data:
        raise SystemExit(f"zopfli failed: {done.stderr.decode(errors='replace')}")
    return done.stdout


def moved(html, where):
    if f'id="{BLOCK_ID}"' in html:
        raise SystemExit(f"{where}: already has its #{BLOCK_ID} block")
    scripts = re.findall(r"<script>", html)
    urls = WASM_URL.findall(html)
    if len(scripts) != 1 or len(urls) != 1:
        raise SystemExit(f"{where}: {len(scripts)} scripts and {len(urls)} WebAssembly data: URLs,"
                         " not one of each")
    script = html.index("<script>")
    if html.index("wasmBinaryFile=", script) > html.index("</script>", script):
        raise SystemExit(f"{where}: the WebAssembly is not inside the script")
    html = WASM_URL.sub('wasmBinaryFile=""', html)
    wasm = base64.b64decode(urls[0], validate=True)
    encoded = base64.b64encode(deflated(wasm)).decode("ascii")
    block = (f'<script type="application/octet-stream" id="{BLOCK_ID}" data-length="{len(wasm)}">'
             f'{encoded}</script>\n')
    return html[:script] + block + html[script:], wasm, encoded


def costs(where, wasm, encoded):
    """One line: what the WebAssembly costs the page."""
    deflated = len(base64.b64decode(encoded))
    gzipped = len(gzip.compress(encoded.encode("ascii"), 9, mtime=0))
    return (f"{os.path.basename(where)}: WebAssembly {len(wasm)} bytes, {deflated} deflated, "
            f"{len(encoded)} in the page (base64), {gzipped} of it gzipped")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    page = sys.argv[1]
    html = page_file.read(page)
    html, wasm, encoded = moved(html, page)
    print(costs(page, wasm, encoded))
    page_file.replace(page, html)
    return 0


if __name__ == "__main__":
    sys.exit(main())
