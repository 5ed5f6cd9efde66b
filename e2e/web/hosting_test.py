"""The lesson pages where they are hosted, printed and shown: served over http on loopback with a
strict Content-Security-Policy, in sandboxed and embedding frames of other origins, in browsers
that lack JavaScript, WebAssembly or a newer feature, printed to PDF, in a forced-colours mode,
and built twice. Headless Chromium (e2e/web/chromium.py); the servers are this script's own, on
127.0.0.1 and localhost, and stop with it.

    PYTHONPATH=tools:e2e LESSON_CONTROL_PLACES=TABLE \\
        /usr/bin/python3 e2e/web/hosting_test.py --dist DIR --lesson NAME=DIR/NAME.html... \\
            --build DIR --source DIR [--step STEP]...

Steps: policy (the policy a site must allow, and the page under it), frames (the failure dialog in
sandboxed frames), embedded (a lesson in a course page neither scrolls it nor takes its focus),
needs (no JavaScript, no WebAssembly, and the fallbacks of the newer features), print (one sheet,
A4 portrait and landscape, with and without backgrounds), forced-colours, icon (no request for
/favicon.ico), order (the page's order is the tab order), reproducible (the pages built again at
another time). Exits 0 when every check passes; prints each failed check and exits 1 otherwise.
"""

import base64
import glob
import hashlib
import http.server
import os
import re
import shlex
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import zlib

import arguments
from checks import Checks
from chromium import READY_STATE, Browser, PageFailed
from controls import described
from PIL import Image as PilImage
from selenium.webdriver.common.keys import Keys

# The lessons given (--lesson), in their order; set by main.
LESSONS = ()
FAILING = {"uptoss": [("Text4", "1e200")], "sidetoss": [("Text1", "2"), ("Text2", "2"),
                                                         ("Text3", "0")]}
WORKING = {"uptoss": ([("Text1", "20"), ("Text4", "3")], "Text3", "15"),
           "sidetoss": ([("Text1", "1"), ("Text2", "1"), ("Text3", "1")], "Text4", "1")}
NEEDS_TITLE = "Урок физики не может начаться"
POLICY_START = "default-src 'none'; script-src "
READY_WAIT = 20  # seconds, on a busy machine


class NotAsAssumed(RuntimeError):
    pass


# --- loopback servers ----------------------------------------------------------------------------


class Server:
    """Serves fixed bodies by path on 127.0.0.1, each with its own headers, and keeps every path
    asked for. Anything else is a 404."""

    def __init__(self):
        self.routes = {}
        self.asked = []
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split("?")[0]
                server.asked.append(path)
                route = server.routes.get(path)
                if route is None:
                    self.send_error(404)
                    return
                body, headers = route
                self.send_response(200)
                for name, value in headers.items():
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def add(self, path, body, policy=None, kind="text/html; charset=utf-8"):
        headers = {"Content-Type": kind}
        if policy:
            headers["Content-Security-Policy"] = policy
        self.routes[path] = (body if isinstance(body, bytes) else body.encode("utf-8"), headers)

    def url(self, path, host="127.0.0.1"):
        return f"http://{host}:{self.port}{path}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def online(browser):
    """The test's browser starts offline; these steps talk to loopback servers."""
    browser.cdp("Network.emulateNetworkConditions",
                {"offline": False, "latency": 0, "downloadThroughput": -1,
                 "uploadThroughput": -1})


VIOLATIONS = """
window.lessonViolations = [];
document.addEventListener('securitypolicyviolation', e => window.lessonViolations.push(
    e.effectiveDirective + ' ' + (e.blockedURI || '') + ' ' + (e.sample || '')));
"""


def before_scripts(browser, source):
    """Runs source in every new document before its own scripts."""
    browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})


def wait(browser, script, what, seconds=READY_WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = browser.js(script)
        if value:
            return value
        time.sleep(0.02)
    raise NotAsAssumed(f"{what} within {seconds} s; console: {browser.console()}")


def wait_ready(browser, state="form"):
    wait(browser, f"const state = (() => {{ {READY_STATE} }})(); return state === '{state}'",
         f"the page showed no {state}")


def go(browser, url, state="form"):
    browser.driver.get(url)
    wait_ready(browser, state)


def type_into(browser, box_id, text):
    box = browser.element(box_id)
    box.click()
    focused = browser.js("return document.activeElement && document.activeElement.id")
    if focused != box_id:
        raise NotAsAssumed(f"the focus is on {focused!r}, not on {box_id!r} to type into it")
    box.send_keys(Keys.CONTROL, "a")
    box.send_keys(Keys.DELETE)
    box.send_keys(text)


def fill(browser, entries):
    for box_id, text in entries:
        type_into(browser, box_id, text)


def value(browser, element_id):
    return browser.element(element_id).get_property("value")


def use_lesson(checks, browser, lesson, name):
    """A failing press with its dialog closed by Return, then a working press: the whole path of
    a handler, its drawing and its failure."""
    fill(browser, FAILING[lesson])
    browser.element("Cmd1").click()
    opened = wait(browser, "const d = document.getElementById('failure');"
                  " return d && (d.open || d.style.display === 'block')",
                  "the failure dialog did not open")
    checks.true(f"{name}: the failure dialog opens", opened)
    browser.driver.switch_to.active_element.send_keys(Keys.RETURN)
    entries, box, expected = WORKING[lesson]
    fill(browser, entries)
    browser.element("Cmd1").click()
    checks.equal(f"{name}: the lesson works", value(browser, box), expected)


def page_text(dist, lesson):
    with open(os.path.join(dist, f"{lesson}.html"), encoding="utf-8") as page:
        return page.read()


# --- the policy ----------------------------------------------------------------------------------


def script_hashes(html):
    return ["sha256-" + base64.b64encode(hashlib.sha256(s.encode("utf-8")).digest()).decode()
            for s in re.findall(r"<script>(.*?)</script>", html, re.S)]


def documented_policies(source):
    """Every line of the documentation that quotes the policy, by file."""
    found = []
    for path in [os.path.join(source, "README.md"), *sorted(glob.glob(
            os.path.join(source, "docs", "*.md")))]:
        with open(path, encoding="utf-8") as text:
            found += [(path, line) for line in text.read().splitlines()
                      if line.startswith(POLICY_START)]
    return found


def with_meta(html, policy):
    return html.replace('<meta charset="utf-8">\n', '<meta charset="utf-8">\n<meta http-equiv='
                        f'"Content-Security-Policy" content="{policy}">\n', 1)


WASM_BLOCK = re.compile(r'<script type="application/octet-stream" id="lesson-wasm" '
                        r'data-length="([0-9]+)">([A-Za-z0-9+/=]*)</script>\n<script>')


def block_wasm(found):
    """The WebAssembly of a page's one data block (deflated there, its length named), or b""."""
    if len(found) != 1:
        return b""
    length, encoded = found[0]
    try:
        wasm = zlib.decompress(base64.b64decode(encoded))
    except zlib.error:
        return b""
    return wasm if len(wasm) == int(length) else b""


def check_wasm_outside_script(checks, pages):
    """The policy's hash independent of the C++: each page's WebAssembly in its data block just
    before its script, none of it in the script; and the two lessons, different C++ (different
    WebAssembly) through the same glue, with the same script, hence the same hash. A change to
    the C++ that uses no new browser function leaves the policy as it is."""
    blocks = {}
    for lesson, html in pages.items():
        found = WASM_BLOCK.findall(html)
        wasm = block_wasm(found)
        blocks[lesson] = wasm
        checks.true(f"{lesson}: its WebAssembly in one data block right before the script",
                    len(found) == 1 and wasm.startswith(b"\0asm"), f"{len(found)} blocks")
        scripts = re.findall(r"<script>(.*?)</script>", html, re.S)
        # base64 of the module's magic and version, at any of the three offsets of a base64 text
        inside = [magic for magic in ("AGFzbQEAAA", "Bhc20BAAAA", "AYXNtAQAAA")
                  if any(magic in script for script in scripts)]
        checks.equal(f"{lesson}: no WebAssembly inside its executed script", inside, [])
    if len(pages) < 2:
        return
    first, second = list(pages)[:2]
    checks.true(f"{first} and {second} carry different WebAssembly",
                blocks[first] != blocks[second] and blocks[first] and blocks[second])
    checks.equal(f"{first} and {second}: the same script, hence one hash for both",
                 script_hashes(pages[first]), script_hashes(pages[second]))


def run_policy(checks, args, layout):
    pages = {lesson: page_text(args.dist, lesson) for lesson in LESSONS}
    hashes = {lesson: script_hashes(html) for lesson, html in pages.items()}
    with open(os.path.join(args.dist, "content-security-policy.txt"), encoding="utf-8") as text:
        listed = text.read()
    dist_policy = [line for line in listed.splitlines() if line.startswith(POLICY_START)]
    every = [h for lesson in LESSONS for h in hashes[lesson]]
    # Each page's two scripts: the one that places its form's markup, and the program's.
    checks.equal("the dist's policy lists each page's two scripts by their hashes, each hash once",
                 (len(dist_policy), [len(hashes[lesson]) for lesson in LESSONS],
                  sorted(re.findall(r"'(sha256-[^']+)'", dist_policy[0]) if dist_policy else [])),
                 (1, [2, 2], sorted(set(every))))
    check_wasm_outside_script(checks, pages)
    for lesson in LESSONS:
        for digest in hashes[lesson]:
            checks.true(f"the dist's policy file names {lesson}'s hash {digest}",
                        f"{lesson}.html: '{digest}'" in listed)
    documented = documented_policies(args.source)
    checks.true("the documentation quotes the policy", documented != [])
    for path, line in documented:
        checks.equal(f"{os.path.relpath(path, args.source)}: the policy as the built pages need "
                     "it (tools/make-web-dist.py --update-docs FILE --dist DIR writes it)",
                     line, dist_policy[0] if dist_policy else None)
    if not dist_policy:
        return
    strict = dist_policy[0]
    inline = re.sub(r"('sha256-[^']+' )+", "'unsafe-inline' ", strict)
    with Server() as server, Browser("ru-RU") as browser:
        online(browser)
        before_scripts(browser, VIOLATIONS)
        for lesson in LESSONS:
            cases = [("the header with the scripts' hashes", f"/{lesson}.html", pages[lesson],
                      strict),
                     ("the header with 'unsafe-inline'", f"/{lesson}-inline.html", pages[lesson],
                      inline),
                     ("a <meta> policy with the hashes", f"/{lesson}-meta.html",
                      with_meta(pages[lesson], strict), None)]
            for how, path, body, policy in cases:
                name = f"{lesson} under {how}"
                server.add(path, body, policy)
                browser.requests()
                browser.console()
                go(browser, server.url(path))
                use_lesson(checks, browser, lesson, name)
                checks.equal(f"{name}: no policy violation", browser.js(
                    "return window.lessonViolations"), [])
                checks.equal(f"{name}: nothing on the console", browser.console(), [])
                others = [url for url in browser.requests() if url != server.url(path)
                          and not url.startswith(("data:font/", "data:image/png"))]
                checks.equal(f"{name}: no request but the page (its WebAssembly not fetched)",
                             others, [])
        # The test's own assumption: a violation is seen. Without 'wasm-unsafe-eval' the
        # program cannot be compiled, and the page says what the lesson needs.
        server.add("/no-wasm.html", pages["uptoss"], strict.replace(" 'wasm-unsafe-eval'", ""))
        browser.driver.get(server.url("/no-wasm.html"))
        wait_ready(browser, "needs")
        seen = browser.js("return window.lessonViolations")
        if not seen:
            raise NotAsAssumed("a policy without 'wasm-unsafe-eval' raised no violation event")
        checks.true("a page whose WebAssembly the policy refuses shows what the lesson needs",
                    browser.js("return document.getElementById('needs').offsetHeight > 0"))
        browser.console()


# --- frames --------------------------------------------------------------------------------------

FRAMED = """<!doctype html><meta charset="utf-8"><title>Курс</title><link rel="icon" href="data:,">
<body style="margin:0">{before}<iframe id="lesson" src="{src}" {attributes}
style="width:1000px;height:700px;border:0"></iframe>{after}</body>"""


def frame_ready(browser):
    """Into the lesson's frame, once its form is ready."""
    browser.driver.switch_to.default_content()
    browser.driver.switch_to.frame(browser.element("lesson"))
    wait_ready(browser)


def dialog_open(browser):
    return browser.js("const d = document.getElementById('failure'); return !!(d && d.open &&"
                      " d.matches(':modal'))")


def run_frames(checks, args, layout):
    """The failure dialog in sandboxed frames: it opens, and closes by its button, Return and
    Escape, the page then working on."""
    with Server() as host, Server() as lessons, Browser("ru-RU") as browser:
        online(browser)
        lessons.add("/uptoss.html", page_text(args.dist, "uptoss"))
        for sandbox in ("allow-scripts", "allow-scripts allow-same-origin allow-modals"):
            name = f"uptoss in a frame sandboxed with {sandbox}"
            host.add("/course.html", FRAMED.format(
                before="", after="", attributes=f'sandbox="{sandbox}"',
                src=lessons.url("/uptoss.html", "localhost")))
            browser.console()
            browser.driver.get(host.url("/course.html"))
            frame_ready(browser)
            for close in ("click", "Return", "Escape"):
                fill(browser, FAILING["uptoss"])
                browser.element("Cmd1").click()
                checks.true(f"{name}: the dialog opens, modal", wait(
                    browser, "const d = document.getElementById('failure');"
                    " return !!(d && d.open && d.matches(':modal'))", "no dialog opened"))
                if browser.js("return document.activeElement.id") != "failure-ok":
                    raise NotAsAssumed("the focus is not on the dialog's button")
                if close == "click":
                    browser.element("failure-ok").click()
                else:
                    browser.driver.switch_to.active_element.send_keys(
                        Keys.RETURN if close == "Return" else Keys.ESCAPE)
                checks.equal(f"{name}: {close} closes the dialog", dialog_open(browser), False)
                checks.equal(f"{name}: the focus back on Cmd1 after {close}",
                             browser.js("return document.activeElement.id"), "Cmd1")
                entries, box, expected = WORKING["uptoss"]
                fill(browser, entries)
                browser.element("Cmd1").click()
                checks.equal(f"{name}: the lesson works after {close}", value(browser, box),
                             expected)
            browser.driver.switch_to.default_content()
            checks.equal(f"{name}: nothing on the console", browser.console(), [])


def run_embedded(checks, args, layout):
    """A lesson in a course page, 1300 pixels down, same-origin and cross-origin: the course page
    is not scrolled and keeps its focus at load; a click into the lesson gives the first control
    the focus without scrolling; Tab then goes on in the lesson."""
    with Server() as host, Server() as other, Browser("ru-RU", width=1280, height=800) as browser:
        online(browser)
        for lesson in LESSONS:
            html = page_text(args.dist, lesson)
            host.add(f"/{lesson}.html", html)
            other.add(f"/{lesson}.html", html)
        for lesson in LESSONS:
            tab_order = layout[lesson][2]
            for origin, src in (("same-origin", host.url(f"/{lesson}.html")),
                                ("cross-origin", other.url(f"/{lesson}.html", "localhost"))):
                name = f"{lesson} embedded {origin}"
                host.add("/course.html", FRAMED.format(
                    before='<p style="height:1300px;margin:0">Тема урока</p>', attributes="",
                    src=src, after='<p style="height:1000px">Вопросы</p>'))
                browser.driver.get(host.url("/course.html"))
                frame_ready(browser)
                frame_focus = browser.js("return [document.activeElement.tagName,"
                                         " document.hasFocus()]")
                browser.driver.switch_to.default_content()
                course = browser.js("return [scrollY, document.activeElement.tagName]")
                checks.equal(f"{name}: the course page not scrolled at load", course[0], 0)
                checks.equal(f"{name}: the course page keeps its focus", course[1], "BODY")
                checks.equal(f"{name}: no control of the lesson focused at load", frame_focus,
                             ["BODY", False])
                # A click on the form's own background, away from every control.
                browser.js("document.getElementById('lesson').scrollIntoView()")
                scrolled = browser.js("return scrollY")
                frame_ready(browser)
                spot = browser.js("""
const form = document.getElementById('Form1').getBoundingClientRect();
for (let y = form.bottom - 3; y > form.top; y -= 7)
  for (let x = form.left + 3; x < form.right; x += 7)
    if (document.elementFromPoint(x, y) === document.getElementById('Form1')) return [x, y];
return null;""")
                if spot is None:
                    raise NotAsAssumed("no spot of the form's background to click")
                browser.driver.switch_to.default_content()
                frame = browser.js("return document.getElementById('lesson')"
                                   ".getBoundingClientRect().toJSON()")
                x, y = frame["x"] + spot[0], frame["y"] + spot[1]
                for kind in ("mousePressed", "mouseReleased"):
                    browser.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y,
                                                             "button": "left", "clickCount": 1})
                frame_ready(browser)
                focused = wait(browser, "return document.activeElement !== document.body &&"
                               " document.activeElement.id", "no control took the focus", 5)
                checks.equal(f"{name}: a click into the lesson focuses its first control",
                             focused, tab_order[0])
                browser.driver.switch_to.active_element.send_keys(Keys.TAB)
                checks.equal(f"{name}: Tab goes on in the lesson",
                             browser.js("return document.activeElement.id"), tab_order[1])
                browser.driver.switch_to.default_content()
                checks.equal(f"{name}: the click scrolled nothing", browser.js("return scrollY"),
                             scrolled)
            # The lesson as the page of its tab: the first control focused, nothing scrolled.
            go(browser, host.url(f"/{lesson}.html"))
            checks.equal(f"{lesson} in its own tab: the first control focused, nothing scrolled",
                         browser.js("return [document.activeElement.id, scrollX, scrollY,"
                                    " document.scrollingElement.scrollTop]"),
                         [tab_order[0], 0, 0, 0])


# --- old or locked-down browsers -----------------------------------------------------------------


def needs_shown(browser):
    return browser.js("""
const needs = document.getElementById('needs');
return {shown: !!needs && needs.offsetHeight > 0 && getComputedStyle(needs).display !== 'none',
        text: needs ? needs.innerText : '',
        form: (form => !!form && form.getClientRects().length > 0 &&
                       getComputedStyle(form).visibility === 'visible')(
            document.getElementById('Form1'))};""")


def check_needs(checks, browser, name, missing):
    state = needs_shown(browser)
    checks.true(f"{name}: the page says what the lesson needs", state["shown"] and
                NEEDS_TITLE in state["text"] and "Firefox 100" in state["text"], str(state))
    # (The form's markup is in the page, hidden until its script shows it: never shown here.)
    checks.equal(f"{name}: no form shown", state["form"], False)
    if missing:
        checks.true(f"{name}: names what is missing ({missing})",
                    f"В этом браузере нет: {missing}" in state["text"], state["text"])


NO_EXCEPTIONS = """
const validate = WebAssembly.validate;
WebAssembly.validate = bytes => bytes.length > 40 && validate(bytes);
"""


def form_pixels(browser):
    rect = browser.js("return document.getElementById('Form1').getBoundingClientRect().toJSON()")
    return browser.screenshot((rect["x"], rect["y"], rect["width"], rect["height"])).tobytes()


def run_needs(checks, args, layout):
    page = os.path.join(os.path.abspath(args.dist), "uptoss.html")
    with Browser("ru-RU") as browser:
        browser.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        browser.driver.get("file://" + page)
        check_needs(checks, _NoScript(browser), "JavaScript off", None)
    # A JIT-less V8 (as browsers' stricter security modes run it) has no WebAssembly at all.
    with Browser("ru-RU", flags=["--js-flags=--jitless"]) as browser:
        browser.driver.get("file://" + page)
        wait_ready(browser, "needs")
        check_needs(checks, browser, "no WebAssembly (--jitless)", "WebAssembly")
        checks.equal("no WebAssembly: nothing on the console", browser.console(), [])
    for name, source, missing in (
            ("WebAssembly deleted", "delete window.WebAssembly;", "WebAssembly"),
            ("WebAssembly without exception handling", NO_EXCEPTIONS, "исключения WebAssembly")):
        with Browser("ru-RU") as browser:
            before_scripts(browser, source)
            browser.driver.get("file://" + page)
            wait_ready(browser, "needs")
            check_needs(checks, browser, name, missing)
            checks.equal(f"{name}: nothing on the console", browser.console(), [])

    # Above the oldest browsers the page needs: modal dialogs (Safari 15.4) have a fallback.
    for lesson in LESSONS:
        name = f"{lesson} without HTMLDialogElement"
        with Browser("ru-RU") as browser:
            before_scripts(browser, "delete window.HTMLDialogElement;")
            browser.driver.get("file://" + os.path.join(os.path.abspath(args.dist),
                                                        f"{lesson}.html"))
            wait_ready(browser)
            for close in ("click", "Return", "Escape"):
                fill(browser, FAILING[lesson])
                browser.element("Cmd1").click()
                state = browser.js("""
const d = document.getElementById('failure');
const r = document.getElementById('Cmd1').getBoundingClientRect();
const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
return {tag: d.tagName, shown: d.offsetHeight > 0, role: d.getAttribute('role'),
        modal: d.getAttribute('aria-modal'), title: d.querySelector('h1').textContent,
        focus: document.activeElement.id, covered: hit && hit.id,
        hidden: document.getElementById('Form1').getAttribute('aria-hidden')};""")
                checks.equal(f"{name}: the dialog, modal, over a backdrop, the form hidden from "
                             "a screen reader",
                             state, {"tag": "DIV", "shown": True, "role": "alertdialog",
                                     "modal": "true", "title": "Ошибка вычисления",
                                     "focus": "failure-ok", "covered": "failure-backdrop",
                                     "hidden": "true"})
                browser.driver.switch_to.active_element.send_keys(Keys.TAB)
                checks.equal(f"{name}: Tab stays in the dialog",
                             browser.js("return document.activeElement.id"), "failure-ok")
                if close == "click":
                    browser.element("failure-ok").click()
                else:
                    browser.driver.switch_to.active_element.send_keys(
                        Keys.RETURN if close == "Return" else Keys.ESCAPE)
                checks.equal(f"{name}: {close} closes it, the focus back on Cmd1",
                             browser.js("return [document.getElementById('failure').offsetHeight,"
                                        " document.activeElement.id, document.getElementById("
                                        "'Form1').getAttribute('aria-hidden')]"),
                             [0, "Cmd1", None])
            entries, box, expected = WORKING[lesson]
            fill(browser, entries)
            browser.element("Cmd1").click()
            checks.equal(f"{name}: the lesson works", value(browser, box), expected)
            checks.equal(f"{name}: nothing on the console", browser.console(), [])

    # Firefox before 116 measures no font ascent: the drawings' texts stand where they do with it.
    pixels = {}
    for deleted in (False, True):
        with Browser("ru-RU") as browser:
            if deleted:
                before_scripts(browser, "delete TextMetrics.prototype.fontBoundingBoxAscent;")
            browser.driver.get("file://" + page)
            wait_ready(browser)
            checks.equal(f"fontBoundingBoxAscent {'deleted' if deleted else 'there'}", browser.js(
                "return 'fontBoundingBoxAscent' in TextMetrics.prototype"), not deleted)
            fill(browser, [("Text1", "20"), ("Text4", "1.5")])
            browser.element("Cmd1").click()
            browser.js("document.activeElement.blur()")
            pixels[deleted] = form_pixels(browser)
    checks.true("uptoss's drawings the same without fontBoundingBoxAscent",
                pixels[False] == pixels[True])


class _NoScript:
    """A browser with scripts off: selenium's own scripts still run (through DevTools), the
    page's do not."""

    def __init__(self, browser):
        self.browser = browser

    def js(self, script):
        result = self.browser.cdp("Runtime.evaluate", {
            "expression": "(() => {" + script + "})()", "returnByValue": True})
        return result["result"]["value"]


# --- print ---------------------------------------------------------------------------------------

A4 = (8.27, 11.69)  # inches
MARGIN = 0.4  # inches, each side
DPI = 200
# (lesson, what, control, colour as RGB, how: "fill" for most of the box, "some" for a thin line,
# "corner" for the bottom-right 4 x 4 pixels that a shadow shows beside what it lies under)
PRINTED = {
    "uptoss": [("the bar over g", "Line2", (128, 0, 0), "some"),
               ("the bar over V0", "Line1", (48, 140, 198), "some"),
               ("Пуск's shadow", "Shape1", (255, 128, 0), "corner"),
               ("Выход's shadow", "Shape2", (255, 128, 0), "corner")],
    "sidetoss": [("Считать's shadow", "Shape1", (0, 128, 0), "corner"),
                 ("Выход's shadow", "Shape2", (0, 128, 0), "corner"),
                 ("the data's shadow", "Shape3", (0, 128, 0), "corner"),
                 ("the results' shadow", "Shape4", (0, 128, 0), "corner")],
}
# The uptoss drawing after V0 = 20, t = 1.5, in the form's pixels (e2e_test.check_uptoss_scene):
# the body in Pic1, the three bars in Pic2 (the E bar the rightmost).
UPTOSS_DRAWN = [("the body", (562 + 219, 26 + 70, 1, 6), (255, 0, 0)),
                ("the Ek bar", (560 + 34, 272 + 360, 1, 10), (192, 0, 0)),
                ("the Ep bar", (560 + 208, 272 + 100, 1, 200), (0, 0, 128)),
                ("the E bar", (560 + 347, 272 + 100, 1, 200), (0, 0, 0))]


def near(pixel, colour, tolerance=60):
    return sum(abs(a - b) for a, b in zip(pixel, colour)) <= tolerance


def print_scale(form_size, sheet):
    """The scale the form must be printed at: the largest hundredth at which it fits the page
    area. Chromium lays the page out in whole points: the paper's size rounded (A4 is 596 x 842),
    each margin cut to whole points (0.4 inch is 28)."""
    margin = int(MARGIN * 72)
    width, height = ((round(side / DPI * 72) - 2 * margin) * 96 / 72 for side in sheet.size)
    return next(s / 100 for s in range(100, 19, -1)
                if form_size[0] * s / 100 <= width and form_size[1] * s / 100 <= height)


def run_print(checks, args, layout):
    with Browser("ru-RU") as browser, tempfile.TemporaryDirectory() as folder:
        for lesson in LESSONS:
            browser.driver.get("file://" + os.path.join(os.path.abspath(args.dist),
                                                        f"{lesson}.html"))
            wait_ready(browser)
            if lesson == "uptoss":
                fill(browser, [("Text1", "20"), ("Text4", "1.5")])
            else:
                fill(browser, [("Text1", "1.2"), ("Text2", "2"), ("Text3", "0.5")])
            browser.element("Cmd1").click()
            browser.js("document.activeElement.blur()")
            ids = [c["id"] for c in layout[lesson][1]]
            rects = browser.js("""
const form = document.getElementById('Form1').getBoundingClientRect();
const out = {};
for (const id of arguments[0]) {
  const r = document.getElementById(id).getBoundingClientRect();
  out[id] = [r.left - form.left, r.top - form.top, r.width, r.height];
}
return out;""", ids)
            form_size = (layout[lesson][0]["width"] / 15, layout[lesson][0]["height"] / 15)
            form = browser.js("return document.getElementById('Form1').getBoundingClientRect()"
                              ".toJSON()")
            form_colour = browser.screenshot().getpixel((int(form["x"]) + 4, int(form["y"]) + 4))
            for landscape in (False, True):
                for background in (True, False):
                    name = (f"{lesson} printed on A4 {'landscape' if landscape else 'portrait'}, "
                            f"{'with' if background else 'without'} backgrounds")
                    pdf = browser.cdp("Page.printToPDF", {
                        "landscape": landscape, "printBackground": background,
                        "paperWidth": A4[0], "paperHeight": A4[1], "marginTop": MARGIN,
                        "marginBottom": MARGIN, "marginLeft": MARGIN, "marginRight": MARGIN,
                        "preferCSSPageSize": False})
                    path = os.path.join(folder, "page.pdf")
                    with open(path, "wb") as out:
                        out.write(base64.b64decode(pdf["data"]))
                    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True,
                                          check=True).stdout
                    checks.equal(f"{name}: one sheet",
                                 re.search(r"^Pages:\s+(\d+)", info, re.M).group(1), "1")
                    subprocess.run(["pdftoppm", "-r", str(DPI), "-png", "-singlefile", path,
                                    os.path.join(folder, "page")], check=True)
                    sheet = PilImage.open(os.path.join(folder, "page.png")).convert("RGB")
                    if args.screenshots:
                        sheet.save(os.path.join(args.screenshots, re.sub(r"\W+", "-", name) +
                                                ".png"))
                    check_sheet(checks, name, sheet, lesson, rects, form_size, form_colour,
                                landscape)


def check_sheet(checks, name, sheet, lesson, rects, form_size, form_colour, landscape):
    scale = print_scale(form_size, sheet)
    k = DPI / 96
    margin = int(MARGIN * 72) / 72 * DPI
    # The form is what is printed: everything not white, its own colour included.
    printed = sheet.convert("L").point(lambda v: 255 if v < 250 else 0).getbbox()
    if printed is None:
        checks.true(f"{name}: something printed", False)
        return
    left, top = printed[0] / k, printed[1] / k
    checks.true(f"{name}: the whole form printed, at scale {scale}", all(
        abs(got - want) <= 3 for got, want in zip(
            (printed[2] - printed[0], printed[3] - printed[1]),
            (form_size[0] * scale * k, form_size[1] * scale * k))),
        f"{printed} on {sheet.size}")
    checks.true(f"{name}: inside the margins, at the top, centred across",
                abs(printed[1] - margin) <= 3 and printed[3] <= sheet.height - margin + 2 and
                abs(printed[0] - (sheet.width - printed[2])) <= 4, f"{printed} on {sheet.size}")

    def area(x, y, w, h, grow=0):
        box = (int((left + x * scale) * k) - grow, int((top + y * scale) * k) - grow,
               int((left + (x + w) * scale) * k) + 1 + grow,
               int((top + (y + h) * scale) * k) + 1 + grow)
        return sheet.crop(box), box

    # Colours kept, backgrounds or not: the form's own colour at its top-left corner.
    corner, _ = area(3, 3, 3, 3)
    checks.true(f"{name}: the form's colour kept", all(
        near(p, form_colour, 12) for p in corner.getdata()),
        f"{corner.getpixel((0, 0))}, not {form_colour}")
    for what, control, colour, how in PRINTED[lesson]:
        x, y, w, h = rects[control]
        if how == "corner":
            part, _ = area(x + w - 3.5, y + h - 3.5, 2, 2)
            pixels = list(part.getdata())
            ok = sum(near(p, colour) for p in pixels) >= len(pixels) * 0.8
        else:
            part, _ = area(x, y, w, h, grow=1)
            ok = any(near(p, colour) for p in part.getdata())
        checks.true(f"{name}: {what} printed in its colour", ok,
                    f"{control} at {rects[control]}: {sorted(set(part.getdata()))[:6]}")
    if lesson == "uptoss":
        for what, (x, y, w, h), colour in UPTOSS_DRAWN:
            part, _ = area(x, y, w, h)
            checks.true(f"{name}: {what} printed in its colour",
                        any(near(p, colour) for p in part.getdata()),
                        f"{sorted(set(part.getdata()))[:6]}")
    else:
        for box_id in ("Text4", "Text5", "Text6", "Text7"):
            x, y, w, h = rects[box_id]
            part, _ = area(x + 3, y + 3, w - 6, h - 6)
            checks.true(f"{name}: the result in {box_id} printed",
                        any(sum(p) < 200 for p in part.getdata()))


# --- forced colours ------------------------------------------------------------------------------


def run_forced_colours(checks, args, layout):
    with Browser("ru-RU") as browser:
        for lesson in LESSONS:
            browser.driver.get("file://" + os.path.join(os.path.abspath(args.dist),
                                                        f"{lesson}.html"))
            wait_ready(browser)
            if lesson == "uptoss":
                fill(browser, [("Text1", "20"), ("Text4", "1.5")])
                browser.element("Cmd1").click()
            browser.js("document.activeElement.blur()")
            browser.cdp("Emulation.setEmulatedMedia", {"features": [
                {"name": "forced-colors", "value": "active"}]})
            # The test's own assumption: the colours are forced (a frame's caption loses its
            # maroon).
            forced = browser.js("return [matchMedia('(forced-colors: active)').matches,"
                                " getComputedStyle(document.querySelector('.caption')).color]")
            if forced[0] is not True or forced[1] == "rgb(128, 0, 0)":
                raise NotAsAssumed(f"forced colours not in effect: {forced}")
            image = browser.screenshot()
            form = browser.js("return document.getElementById('Form1').getBoundingClientRect()"
                              ".toJSON()")
            name = f"{lesson} in forced colours"
            for what, control, colour, how in PRINTED[lesson]:
                x, y, w, h = browser.js("const r = document.getElementById(arguments[0])"
                                        ".getBoundingClientRect(); return [r.x, r.y, r.width,"
                                        " r.height]", control)
                if how == "corner":
                    part = image.crop((int(x + w - 4), int(y + h - 4), int(x + w), int(y + h)))
                else:
                    part = image.crop((int(x), int(y), int(x + w), int(y + h)))
                checks.true(f"{name}: {what} keeps its colour",
                            all(p == colour for p in part.getdata()),
                            str(sorted(set(part.getdata()))[:6]))
            if lesson == "uptoss":
                for what, (x, y, w, h), colour in UPTOSS_DRAWN:
                    part = image.crop((int(form["x"] + x), int(form["y"] + y),
                                       int(form["x"] + x + w), int(form["y"] + y + h)))
                    checks.true(f"{name}: {what} keeps its colour",
                                all(p == colour for p in part.getdata()),
                                str(sorted(set(part.getdata()))[:6]))
            browser.cdp("Emulation.setEmulatedMedia", {"features": []})


# --- the icon ------------------------------------------------------------------------------------


def run_icon(checks, args, layout):
    """Over http a page without an icon makes the browser ask for /favicon.ico; the lessons' pages
    and the index page carry theirs."""
    with Server() as pages, Browser("ru-RU") as browser:
        online(browser)
        for name in ("uptoss.html", "sidetoss.html", "index.html"):
            with open(os.path.join(args.dist, name), "rb") as page:
                pages.add(f"/{name}", page.read())
        for name in ("uptoss.html", "sidetoss.html", "index.html"):
            browser.driver.get(pages.url(f"/{name}"))
            if name != "index.html":
                wait_ready(browser)
            icon = browser.js("const l = document.querySelector('link[rel=icon]');"
                              " if (!l) return null; const i = new Image(); i.src = l.href;"
                              " return i.decode().then(() => [l.href.slice(0, 22),"
                              " i.naturalWidth, i.naturalHeight]).catch(e => String(e));")
            checks.equal(f"{name}: its icon inside it", icon, ["data:image/png;base64,", 32, 32])
            # After the page, one without an icon from an origin of its own (the browser asks
            # each origin once): its /favicon.ico request shows that the browser asks for icons,
            # and comes after the lesson's would have.
            with Server() as control:
                control.add("/plain.html", "<!doctype html><meta charset=utf-8><title>-</title>")
                browser.driver.get(control.url("/plain.html"))
                deadline = time.monotonic() + READY_WAIT
                while "/favicon.ico" not in control.asked and time.monotonic() < deadline:
                    time.sleep(0.05)
                if "/favicon.ico" not in control.asked:
                    raise NotAsAssumed("the browser asked for no /favicon.ico for a page without "
                                       "an icon")
        checks.equal("the pages' server asked for nothing but the pages", pages.asked,
                     ["/uptoss.html", "/sidetoss.html", "/index.html"])
        browser.console()


# --- order ---------------------------------------------------------------------------------------


def run_order(checks, args, layout):
    """The page's order is the window's tab order (no positive tabindex), so that a screen reader
    reads the controls in the order the keyboard visits them; which lies above which is kept."""
    with Browser("en-US") as browser:
        for lesson in LESSONS:
            form, controls, tab_order = layout[lesson]
            name = f"{lesson}: order"
            browser.open(os.path.join(args.dist, f"{lesson}.html"))
            in_page = browser.js("return [...document.querySelectorAll('#Form1 *')]"
                                 ".filter(e => e.tabIndex >= 0 && e.id).map(e => e.id)")
            checks.equal(f"{name}: the focusable controls stand in the page in the tab order",
                         in_page, tab_order)
            checks.equal(f"{name}: no positive tabindex", browser.js(
                "return [...document.querySelectorAll('[tabindex]')].filter(e => e.tabIndex > 0)"
                ".map(e => e.id)"), [])
            visited = [browser.js("return document.activeElement.id")]
            for _ in tab_order[1:]:
                browser.driver.switch_to.active_element.send_keys(Keys.TAB)
                visited.append(browser.js("return document.activeElement.id"))
            checks.equal(f"{name}: Tab visits them in that order", visited, tab_order)
            # The accessibility tree, as a screen reader reads it, in the same order.
            labels = browser.js("return Object.fromEntries(arguments[0].map(id => [document"
                                ".getElementById(id).getAttribute('aria-label') ||"
                                " document.getElementById(id).textContent, id]))", tab_order)
            tree = browser.cdp("Accessibility.getFullAXTree", {})["nodes"]
            by_id = {node["nodeId"]: node for node in tree}
            read = []

            def walk(node):
                if not node.get("ignored"):
                    label = node.get("name", {}).get("value", "")
                    role = node.get("role", {}).get("value")
                    if role in ("textbox", "button", "image") and label in labels:
                        read.append(labels[label])
                for child in node.get("childIds", []):
                    if child in by_id:
                        walk(by_id[child])
            walk(tree[0])
            checks.equal(f"{name}: a screen reader reads them in the tab order", read, tab_order)
            # Stacking: at points inside each windowed control, the pointer reaches that control
            # or a windowed control inside it, never one beside or below it.
            windowed = [c for c in controls if c["kind"] in ("frame", "picture box", "text box",
                                                             "command button")]
            container = {c["id"]: c["container"] for c in controls}

            def inside(inner, outer):
                while inner not in ("", "Form1", None):
                    if inner == outer:
                        return True
                    inner = container.get(inner)
                return False
            ids = [c["id"] for c in windowed]
            hits = browser.js("""
const ids = new Set(arguments[0]);
const out = {};
for (const id of arguments[0]) {
  const r = document.getElementById(id).getBoundingClientRect();
  out[id] = [[r.left + 3, r.top + 3], [r.right - 4, r.top + 3], [r.left + 3, r.bottom - 4],
             [r.right - 4, r.bottom - 4], [r.left + r.width / 2, r.top + r.height / 2]]
    .map(([x, y]) => { let e = document.elementFromPoint(x, y);
                       while (e && !ids.has(e.id)) e = e.parentElement; return e && e.id; });
}
return out;""", ids)
            for control_id, found in hits.items():
                wrong = [hit for hit in found if not inside(hit, control_id)]
                checks.equal(f"{name}: {control_id} lies above what it lies over", wrong, [])


# --- reproducible --------------------------------------------------------------------------------


def build_commands(build):
    """The commands that make the page shell (with its fonts) and the dist, as the build runs
    them, from ninja's own list."""
    listed = subprocess.run(["ninja", "-C", build, "-t", "commands", "web_dist"],
                            capture_output=True, text=True, check=True).stdout
    found = {}
    for line in listed.splitlines():
        for tool in ("make_fonts.py", "make-web-dist.py"):
            if tool in line:
                found[tool] = line
    return found


def retarget(command, options, folder):
    """The command with each of the options' paths moved into folder; the moves made."""
    words = shlex.split(command.split("&&")[-1])
    moves = {}
    for index, word in enumerate(words[:-1]):
        if word in options:
            moved = os.path.join(folder, os.path.basename(words[index + 1]))
            moves[words[index + 1]] = moved
            words[index + 1] = moved
    return words, moves


def run_reproducible(checks, args, layout):
    """The shell with its fonts and the dist made again, a year and a day later (faketime), into
    another folder, from the same inputs: byte for byte the same."""
    commands = build_commands(args.build)
    if set(commands) != {"make_fonts.py", "make-web-dist.py"}:
        raise NotAsAssumed(f"the build's commands not found: {sorted(commands)}")
    with tempfile.TemporaryDirectory() as folder:
        made = {}
        for tool, options in (("make_fonts.py", ("--shell", "--licence")),
                              ("make-web-dist.py", ("--dist", "--zip"))):
            words, moves = retarget(commands[tool], options, os.path.join(folder, tool))
            if tool == "make-web-dist.py":
                moves = {os.path.join(args.dist, name): os.path.join(folder, tool, "dist", name)
                         for name in os.listdir(args.dist)}
                words[words.index("--dist") + 1] = os.path.join(folder, tool, "dist")
                words[words.index("--zip") + 1] = os.path.join(
                    folder, tool, "dist", os.path.basename(words[words.index("--zip") + 1]))
            os.makedirs(os.path.join(folder, tool, "dist"), exist_ok=True)
            subprocess.run(["faketime", "-f", "+366d", *words], check=True,
                           capture_output=True)
            made.update(moves)
        checks.true("the build's outputs found", len(made) >= 8, str(sorted(made)))
        for built, again in sorted(made.items()):
            with open(built, "rb") as a, open(again, "rb") as b:
                checks.true(f"{os.path.relpath(built, args.build)} the same when made again",
                            a.read() == b.read())


STEPS = {
    "policy": run_policy,
    "frames": run_frames,
    "embedded": run_embedded,
    "needs": run_needs,
    "print": run_print,
    "forced-colours": run_forced_colours,
    "icon": run_icon,
    "order": run_order,
    "reproducible": run_reproducible,
}


def main():
    global LESSONS
    parser = arguments.parser(__doc__, parts=STEPS)
    parser.add_argument("--dist", required=True, help="the folder with the built pages")
    parser.add_argument("--build", required=True, help="the browser build's folder")
    parser.add_argument("--source", required=True, help="the checkout, for its documentation")
    args = arguments.parse(parser)
    for lesson, page in args.lessons.items():
        if os.path.abspath(page) != os.path.abspath(os.path.join(args.dist, f"{lesson}.html")):
            parser.error(f"--lesson {lesson}={page}: the page must be {lesson}.html in --dist")
        if lesson not in FAILING or lesson not in WORKING:
            parser.error(f"--lesson {lesson}: this script has no inputs for it (FAILING, WORKING)")
    LESSONS = tuple(args.lessons)
    layout = {lesson: described(lesson) for lesson in LESSONS}
    checks = Checks()
    for step in args.step or list(STEPS):
        started = time.monotonic()
        try:
            STEPS[step](checks, args, layout)
        except (Exception, PageFailed) as error:  # a step that cannot go on fails as a whole
            checks.failures.append(f"{step}: {error}\n{traceback.format_exc()}")
        print(f"{step}: {time.monotonic() - started:.1f} s")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
