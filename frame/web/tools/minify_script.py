"""Minifies a linked page's one executed script in place, with terser (Debian's node-terser).

    /usr/bin/python3 minify_script.py PAGE

em++ strips the glue's whitespace and comments but keeps every local name, its own and the shell's
scripts' alike (shell/*.js): terser shortens the names inside the program's function and drops what
no path reaches, about half of the script. Names the page and the program share stand quoted
(Module["lessonListen"]) and stay as they are, as do the names outside any function (startLesson);
terser is told ECMAScript 5 (ecma: 5), so that it writes no syntax newer than the glue's own, and a
browser too old for the lesson that ran shell/start.js before still does. Run after
tools/wasm_block.py, once the WebAssembly has left the script. The same script gives the same bytes.
"""

import os
import re
import subprocess
import sys

import page_file

TERSER = "/usr/share/nodejs/terser"
MINIFY = """
const terser = require(process.argv[1]);
let text = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", chunk => { text += chunk; });
process.stdin.on("end", () => {
  terser.minify(text, {ecma: 5, compress: {passes: 2}, mangle: true,
                       format: {comments: false, ascii_only: false}}).then(result => {
    process.stdout.write(result.code);
  }, error => {
    process.stderr.write(String(error) + "\\n");
    process.exit(1);
  });
});
"""
SCRIPT = re.compile(r"<script>(.*?)</script>", re.S)


def minified(script, where):
    """The script as terser writes it; the build fails, naming `where`, if terser cannot."""
    if not os.path.isdir(TERSER):
        raise SystemExit(f"{where}: no terser at {TERSER} (Debian's node-terser)")
    done = subprocess.run(["node", "-e", MINIFY, TERSER], input=script, capture_output=True,
                          text=True, encoding="utf-8", env={**os.environ,
                                                             "NODE_PATH": "/usr/share/nodejs"})
    if done.returncode != 0 or not done.stdout:
        raise SystemExit(f"{where}: terser failed: {done.stderr}")
    if "</script" in done.stdout.lower():
        raise SystemExit(f"{where}: the minified script would end its element early")
    return done.stdout


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    page = sys.argv[1]
    html = page_file.read(page)
    scripts = SCRIPT.findall(html)
    if len(scripts) != 1:
        raise SystemExit(f"{page}: {len(scripts)} executed scripts, not one")
    script = minified(scripts[0], page)
    start = html.index("<script>") + len("<script>")
    html = html[:start] + script + html[start + len(scripts[0]):]
    page_file.replace(page, html)
    return 0


if __name__ == "__main__":
    sys.exit(main())
