"""Both lesson pages in real browsers: each built page opened from file:// in a private headless
Chromium, Firefox ESR and WebKitGTK (e2e/web/engines.py, one interface to the three drivers)
with the network off, typed into, pressed and read back as a pupil meets it, against the same
independent cases (e2e/cases.py, tools/model_cases.py) and checks as the desktop's end-to-end
tests (e2e/checks.py, e2e/e2e_test.py and e2e/accessibility_test.py, imported, not copied).

    PYTHONPATH=tools:e2e LESSON_CONTROL_PLACES=TABLE \
        /usr/bin/python3 e2e/web/page_test.py --dist DIR --lesson NAME=DIR/NAME.html...
                                              [--step STEP]... [--engine ENGINE]...
                                              [--screenshots DIR]

Each lesson's controls as laid out in its description come from the table control_places writes
at build time (e2e/controls.py); the places the elements must have are worked out here from those
twips, as the desktop places them.

Steps: uptoss-en, uptoss-ru, sidetoss-en, sidetoss-ru (layout, typing, pressing, results,
failure dialogs, drawing, fonts, no request beyond the page), accessibility, screens (device
pixel ratios 1.5, 2 and 3, a phone's 640 x 360), policy (each page under the dist's
Content-Security-Policy, and the engine's refusal of its WebAssembly without 'wasm-unsafe-eval'),
inflate (the WebAssembly inflated by the browser and by the page's own inflater, with
DecompressionStream deleted, and damaged bytes ending in the page's message), exit, fonts (the
embedded faces draw as the
installed Liberation Serif), languages (whatever language the browser reports: "C", empty,
malformed, without data), metrics (each label's text as wide as on the desktop, the pieces of
composed captions apart), early and live (the page before its program is ready, before_ready.py:
what is typed and pressed then, and nothing changing when the program takes the form over). Every step runs in the three engines but accessibility and screens,
which read and set Chromium's DevTools protocol. Exits 0 when every check passes; prints each
failed check and exits 1 otherwise.
"""

import math
import os
import sys
import time
import traceback

import accessibility_test as desktop_access
import arguments
import before_ready
import e2e_test as desktop
import model_cases
from cases import SIDETOSS_CASES, UPTOSS_CASES, regional
from checks import Checks
from controls import described
from engines import ENGINES, open_browser
from xwd_image import Image

UPTOSS_LOAD_HIDES = {"Image1", "Image3", "Label7", "Label8", "Label9", "Label10", "Line1",
                     "Line2"}
ENDED_LINE = "Урок окончен. Эту вкладку можно закрыть."
FACES = ['16px "Lesson Serif"', 'bold 16px "Lesson Serif"', 'italic bold 16px "Lesson Serif"']


def desktop_lang(lang):
    """The desktop tests' name for the same regional settings."""
    return "ru_RU.UTF-8" if lang.startswith("ru") else "C.UTF-8"


# --- where each element must stand, from the description's twips --------------------------------


def pixels(twips):
    """Twips to whole pixels, rounded half away from zero as the platforms round them."""
    return int(math.floor(abs(twips) / 15 + 0.5)) * (1 if twips >= 0 else -1)


def laid_out(controls):
    """Each control's rectangle in CSS pixels from the form's top-left corner: containers are
    frames (from their outer edge) and picture boxes (from inside their 2-pixel border)."""
    by_id = {c["id"]: c for c in controls}
    rects = {}

    def origin(container):
        if container in ("", "Form1"):
            return (0, 0)
        c = by_id[container]
        x, y = rect_of(c)[:2]
        inset = 2 if c["kind"] == "picture box" and c["border"] else 0
        return (x + inset, y + inset)

    def rect_of(c):
        if c["id"] in rects:
            return rects[c["id"]]
        ox, oy = origin(c["container"])
        if c["kind"] == "line":
            pen = max(c["pen"], 1)
            before = (pen - 1) // 2
            x1, y1, x2, y2 = (pixels(c[k]) for k in ("x1", "y1", "x2", "y2"))
            if y1 == y2:
                r = (min(x1, x2), y1 - before, abs(x2 - x1), pen)
            elif x1 == x2:
                r = (x1 - before, min(y1, y2), pen, abs(y2 - y1))
            else:
                r = None  # a slanted line is a turned box: its bounding box is not checked
        elif c["kind"] == "image":
            r = (pixels(c["left"]), pixels(c["top"]), c["pictureWidth"], c["pictureHeight"])
        else:
            r = tuple(pixels(c[k]) for k in ("left", "top", "width", "height"))
        rects[c["id"]] = None if r is None else (ox + r[0], oy + r[1], r[2], r[3])
        return rects[c["id"]]

    for c in controls:
        rect_of(c)
    return rects


RECTS_SCRIPT = """
const form = document.getElementById('Form1').getBoundingClientRect();
const out = {form: [form.left, form.top, form.width, form.height]};
for (const id of arguments[0]) {
  const e = document.getElementById(id);
  if (!e) { out[id] = null; continue; }
  const r = e.getBoundingClientRect();
  out[id] = [r.left - form.left, r.top - form.top, r.width, r.height];
}
return out;
"""


def check_rects(checks, browser, name, controls):
    expected = laid_out(controls)
    actual = browser.js(RECTS_SCRIPT, list(expected))
    for control_id, rect in expected.items():
        if rect is None:
            continue
        got = actual[control_id]
        checks.true(f"{name}: {control_id} at its laid-out place {rect}",
                    got is not None and all(abs(a - e) < 0.01 for a, e in zip(got, rect)),
                    f"got {got}")


def check_placement(checks, browser, name, form):
    """Horizontally centred in the viewport, a third of the free height above."""
    left, top, width, height = browser.js(RECTS_SCRIPT, [])["form"]
    view = browser.js("return [document.documentElement.clientWidth,"
                      " document.documentElement.clientHeight]")
    expected = (pixels((view[0] * 15 - form["width"]) / 2),
                pixels((view[1] * 15 - form["height"]) / 3))
    checks.equal(f"{name}: the form's size", (width, height),
                 (pixels(form["width"]), pixels(form["height"])))
    checks.true(f"{name}: the form placed as on the desktop",
                all(abs(a - e) <= 1 for a, e in zip((left, top), expected)),
                f"at {(left, top)}, expected about {expected}")


def check_tab_order(checks, browser, name, tab_order):
    """The focus starts on the first control of the order; Tab visits the rest in order."""
    visited = [browser.js("return document.activeElement.id")]
    for _ in tab_order[1:]:
        browser.keys("Tab")
        visited.append(browser.js("return document.activeElement.id"))
    checks.equal(f"{name}: the tab order", visited, tab_order)


# --- what both pages share -----------------------------------------------------------------------


class NotWhereExpected(RuntimeError):
    pass


def require_focus(browser, element_id, why):
    """The test's own assumption: the keys go where it means them to."""
    focused = browser.js("return document.activeElement && document.activeElement.id")
    if focused != element_id:
        raise NotWhereExpected(f"the focus is on {focused!r}, not on {element_id!r} {why}")


def type_into(browser, element_id, text):
    """Replaces the box's text by typing it, as a pupil does."""
    browser.click(element_id)
    require_focus(browser, element_id, "to type into it")
    browser.keys("SelectAll", "Delete")
    if text:
        browser.type_text(text)


def value(browser, element_id):
    return browser.js("return document.getElementById(arguments[0]).value", element_id)


def press(browser, button_id, how="click"):
    """A press by the pointer, or by Return or Space with the focus on the button."""
    if how == "click" or not browser.keys_press_buttons:
        browser.click(button_id)  # (where the engine's driver presses no button by key)
    else:
        browser.js("document.getElementById(arguments[0]).focus()", button_id)
        require_focus(browser, button_id, f"to press it with {how}")
        browser.keys("Enter" if how == "return" else "Space")


def dialog_state(browser):
    return browser.js("""
const d = document.getElementById('failure');
if (!d || !d.open) return null;
const message = document.getElementById('failure-message');
const range = document.createRange();
range.selectNodeContents(message);
const selection = getSelection();
selection.removeAllRanges();
selection.addRange(range);
const selected = selection.toString();
selection.removeAllRanges();
return {title: document.getElementById('failure-title').textContent,
        message: message.textContent, selected: selected,
        button: document.getElementById('failure-ok').textContent,
        focus: document.activeElement.id,
        modal: d.matches(':modal')};
""")


def check_dialog(checks, browser, name, expected_text, close_with):
    """The failure's dialog: there, modal, in Russian, its text selectable; closed by a key."""
    state = dialog_state(browser)
    checks.true(f"{name}: a dialog opens", state is not None)
    if state is None:
        return
    checks.equal(f"{name}: the dialog's title", state["title"], desktop_access.FAILURE_TITLE)
    checks.true(f"{name}: the dialog says {expected_text!r}", expected_text in state["message"],
                state["message"])
    checks.equal(f"{name}: the dialog's text can be selected", state["selected"],
                 state["message"])
    checks.equal(f"{name}: the dialog's button", state["button"], desktop_access.FAILURE_BUTTON)
    checks.equal(f"{name}: the focus on the dialog's button", state["focus"], "failure-ok")
    checks.true(f"{name}: the dialog is modal", state["modal"])
    if close_with == "Enter" and not browser.keys_press_buttons:
        browser.click("failure-ok")
    else:
        browser.keys(close_with)
    checks.equal(f"{name}: {close_with!r} closes the dialog", dialog_state(browser), None)


def check_fonts(checks, browser, name):
    faces = browser.js("""
return [...document.fonts].map(f => [f.family, f.weight, f.style, f.status]);""")
    ours = [f for f in faces if f[0].strip('"') == "Lesson Serif"]
    checks.equal(f"{name}: the page's faces loaded", sorted(f[1:] for f in ours),
                 [["400", "normal", "loaded"], ["700", "italic", "loaded"],
                  ["700", "normal", "loaded"]])
    for face in FACES:
        checks.true(f"{name}: document.fonts.check({face!r})",
                    browser.js("return document.fonts.check(arguments[0], 'Пуск 0,5')", face))


def check_requests(checks, browser, name):
    """Nothing asked for beyond the page itself (and the data: URLs inside it): the DevTools
    network log (Chromium), BiDi's network events (Firefox), the page's Resource Timing
    (WebKitGTK, whose driver keeps no log)."""
    others = [url for url in browser.requests()
              if url != browser.url and not url.startswith("data:")]
    checks.equal(f"{name}: requests beyond the page", others, [])


def check_console(checks, browser, name):
    """No message and no uncaught error on the console, where the engine's driver reads it
    (Chromium's log, Firefox's BiDi log; WebKitWebDriver reads none)."""
    lines = browser.console()
    if lines is not None:
        checks.equal(f"{name}: nothing on the console", lines, [])


def form_image(browser):
    """The form's pixels at a device pixel ratio of 1, as the desktop tests' Image."""
    left, top, width, height = browser.js(RECTS_SCRIPT, [])["form"]
    shot = browser.screenshot((left, top, width, height))
    return Image(shot.width, shot.height, shot.tobytes()), shot


# --- uptoss --------------------------------------------------------------------------------------


def run_uptoss(checks, engine, pages, layout, lang, screenshots):
    name = f"uptoss page [{engine}, {lang}]"
    form, controls, tab_order = layout["uptoss"]
    with open_browser(engine, lang) as browser:
        browser.open(os.path.join(pages, "uptoss.html"))
        # The caption is empty: the tab is named as a screen reader names the window.
        checks.equal(f"{name}: title", browser.js("return document.title"),
                     "Бросок тела вертикально вверх")
        check_placement(checks, browser, name, form)
        hidden = browser.js("return arguments[0].filter(id => "
                            "getComputedStyle(document.getElementById(id)).display === 'none')",
                            sorted(UPTOSS_LOAD_HIDES))
        checks.equal(f"{name}: the decorations hidden at start", set(hidden), UPTOSS_LOAD_HIDES)
        checks.equal(f"{name}: V0 at start", value(browser, "Text1"), "20")
        check_tab_order(checks, browser, name, tab_order)
        check_fonts(checks, browser, name)

        ways = ["click", "return", "space"]
        for number, (V0, t, V0_read, t_read) in enumerate(UPTOSS_CASES):
            expected = model_cases.throw_row(V0_read, t_read)
            type_into(browser, "Text1", V0)
            type_into(browser, "Text4", t)
            how = ways[number % len(ways)]
            press(browser, "Cmd1", how)
            if model_cases.OVERFLOW in expected[6:9]:
                check_dialog(checks, browser, f"{name} energy overflow for V0 {V0!r}",
                             "Переполнение: результат слишком велик", "Escape")
            case = f"V0 {V0!r}, t {t!r} ({how})"
            checks.equal(f"{name}: H for {case}", value(browser, "Text3"),
                         regional(expected[2], desktop_lang(lang)))
            checks.equal(f"{name}: V for {case}", value(browser, "Text2"),
                         regional(expected[3], desktop_lang(lang)))

        type_into(browser, "Text1", "20")
        type_into(browser, "Text4", "1.5")
        press(browser, "Cmd1")
        check_rects(checks, browser, name, controls)
        image, shot = form_image(browser)
        if screenshots:
            shot.save(os.path.join(screenshots, f"uptoss-{engine}-{lang}.png"))
        desktop.check_uptoss_scene(checks, image, lang)

        before = (value(browser, "Text3"), value(browser, "Text2"))
        type_into(browser, "Text4", "1e200")
        press(browser, "Cmd1")
        check_dialog(checks, browser, f"{name} H overflow",
                     "Переполнение: результат слишком велик", "Enter")
        checks.equal(f"{name}: boxes after the overflow",
                     (value(browser, "Text3"), value(browser, "Text2")), before)
        type_into(browser, "Text4", "3")
        press(browser, "Cmd1")
        checks.equal(f"{name}: usable after the overflow", value(browser, "Text3"), "15")
        check_requests(checks, browser, name)
        check_console(checks, browser, name)


# --- sidetoss ------------------------------------------------------------------------------------

SIDETOSS_INPUTS = ["Text1", "Text2", "Text3"]
SIDETOSS_RESULTS = ["Text4", "Text5", "Text6", "Text7"]


def sidetoss_calculate(browser, texts, how="click"):
    for box, text in zip(SIDETOSS_INPUTS, texts):
        type_into(browser, box, text)
    press(browser, "Cmd1", how)


def run_sidetoss(checks, engine, pages, layout, lang, screenshots):
    name = f"sidetoss page [{engine}, {lang}]"
    form, controls, tab_order = layout["sidetoss"]
    with open_browser(engine, lang) as browser:
        browser.open(os.path.join(pages, "sidetoss.html"))
        checks.equal(f"{name}: title", browser.js("return document.title"),
                     desktop.SIDETOSS_TITLE)
        check_placement(checks, browser, name, form)
        check_rects(checks, browser, name, controls)
        check_tab_order(checks, browser, name, tab_order)
        check_fonts(checks, browser, name)
        if screenshots:
            form_image(browser)[1].save(os.path.join(screenshots,
                                                     f"sidetoss-{engine}-{lang}.png"))
        ways = ["click", "return", "space"]
        for number, (typed, read) in enumerate(SIDETOSS_CASES):
            how = ways[number % len(ways)]
            if read is None:
                continue
            expected = model_cases.experiment_row(*read)
            sidetoss_calculate(browser, typed, how)
            checks.equal(f"{name}: results for {typed} ({how})",
                         [value(browser, b) for b in SIDETOSS_RESULTS],
                         [regional(text, desktop_lang(lang)) for text in expected[3:7]])

        before = [value(browser, b) for b in SIDETOSS_RESULTS]
        sidetoss_calculate(browser, ("2", "2", "0"))
        check_dialog(checks, browser, f"{name} division by zero",
                     "Деление на ноль: время полета равно 0", "Enter")
        checks.equal(f"{name}: boxes after the division by zero",
                     [value(browser, b) for b in SIDETOSS_RESULTS], before)
        checks.equal(f"{name}: inputs kept", [value(browser, b) for b in SIDETOSS_INPUTS],
                     ["2", "2", "0"])
        sidetoss_calculate(browser, ("1", "1", "1"))
        checks.equal(f"{name}: usable after the dialog", value(browser, "Text4"), "1")
        check_requests(checks, browser, name)
        check_console(checks, browser, name)


# --- the accessibility tree ----------------------------------------------------------------------


def ax_nodes(browser):
    """The page's accessibility tree as Chromium gives it to a screen reader: (role, name,
    description) of every node that is not ignored."""
    tree = browser.cdp("Accessibility.getFullAXTree", {})["nodes"]
    nodes = []
    for node in tree:
        if node.get("ignored"):
            continue
        nodes.append((node.get("role", {}).get("value"), node.get("name", {}).get("value", ""),
                      node.get("description", {}).get("value", "")))
    return nodes


def named(nodes, name):
    """The nodes of that name, but for the text inside a control, which carries its words."""
    return [n for n in nodes if n[1] == name and n[0] not in ("StaticText", "InlineTextBox")]


def run_accessibility(checks, engine, pages, layout, lang, screenshots):
    for lesson, expected in desktop_access.PROGRAMS.items():
        name = f"{lesson} page accessibility"
        with open_browser(engine, "en-US") as browser:
            browser.open(os.path.join(pages, f"{lesson}.html"))
            nodes = ax_nodes(browser)
            for box, label in {**expected["inputs"], **expected["results"]}.items():
                checks.equal(f"{name}: role of {label!r}", [n[0] for n in named(nodes, label)],
                             ["textbox"])
                checks.equal(f"{name}: {label!r} is {box}",
                             browser.js("return document.getElementById(arguments[0])"
                                        ".getAttribute('aria-label')", box), label)
            for button in (expected["button"], desktop_access.EXIT_BUTTON):
                checks.equal(f"{name}: role of {button!r}", [n[0] for n in named(nodes, button)],
                             ["button"])
            # As on the desktop, nothing else speaks: not the pieces of captions that labels
            # compose, not the never seen caption "Frame2".
            texts = {n[1] for n in nodes if n[0] == "StaticText"}
            typed = {text for box, text in expected["at_start"].items() if text and box in
                     {**expected["inputs"], **expected["results"]}}
            checks.equal(f"{name}: the only texts read out (buttons, what the boxes hold)",
                         texts, {expected["button"], desktop_access.EXIT_BUTTON, *typed})
            for canvas, label in expected["canvases"].items():
                checks.equal(f"{name}: role of {label!r}", [n[0] for n in named(nodes, label)],
                             ["image"])
            for number, (inputs, results) in enumerate(expected["presses"]):
                for box, text in inputs.items():
                    type_into(browser, box, text)
                press(browser, "Cmd1")
                if number in expected["failing"]:
                    check_dialog(checks, browser, f"{name}: press {number}",
                                 "Переполнение", "Enter")
                nodes = ax_nodes(browser)
                for control, text in results.items():
                    if control in expected["canvases"]:
                        label = expected["canvases"][control]
                        checks.equal(f"{name}: press {number}: the description of {label!r}",
                                     [n[2] for n in named(nodes, label)], [text])
                    else:
                        checks.equal(f"{name}: press {number}: {control}",
                                     value(browser, control), text)


# --- screens: device pixel ratios, a phone in landscape ------------------------------------------


def run_screens(checks, engine, pages, layout, lang, screenshots):
    form, controls, _ = layout["uptoss"]
    area = (413, 245)  # Pic1's drawing area, CSS pixels
    for ratio in (1.5, 2, 3):
        name = f"uptoss page at a device pixel ratio of {ratio}"
        with open_browser(engine, "en-US", ratio=ratio) as browser:
            browser.open(os.path.join(pages, "uptoss.html"))
            type_into(browser, "Text4", "1.5")
            press(browser, "Cmd1")
            backing = browser.js("const c = document.querySelector('#Pic1 canvas');"
                                 "return [c.width, c.height]")
            checks.equal(f"{name}: the canvas in device pixels", backing,
                         [round(area[0] * ratio), round(area[1] * ratio)])
            check_rects(checks, browser, name, controls)
            # The body, one unit wide and two high at H = 18.75 under Scale(-1, -5)-(15, 30),
            # on whole device pixels: rows floor((y + 5) * N / 35), no blended edge.
            left, top = browser.js(RECTS_SCRIPT, [])["form"][:2]
            shot = browser.screenshot()
            rows = backing[1]
            column = int((left + 562) * ratio) + math.floor((7.5 + 1) * backing[0] / 16)
            origin = round((top + 26) * ratio)
            first = math.floor((4.25 + 5) * rows / 35)
            last = math.floor((6.25 + 5) * rows / 35)
            run = [y - origin for y in range(origin, origin + rows)
                   if shot.getpixel((column, y)) == desktop.RED]
            checks.equal(f"{name}: the body's rows", (run[0], run[-1]) if run else None,
                         (first, last))
            above = shot.getpixel((column, origin + first - 1))
            checks.equal(f"{name}: crisp above the body", above, (255, 255, 255))
            if screenshots and ratio == 2:
                shot.save(os.path.join(screenshots, "uptoss-ratio-2.png"))

    # A pinch zoom draws the canvas again on the device pixels it then covers.
    name = "uptoss page pinched to twice its size"
    with open_browser(engine, "en-US", width=800, height=600, mobile=True) as browser:
        browser.open(os.path.join(pages, "uptoss.html"))
        scale = math.floor(min(800 / 994, 600 / 682) * 1e6) / 1e6
        browser.cdp("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
        deadline = time.monotonic() + 5
        backing = None
        while time.monotonic() < deadline and backing != round(area[0] * scale * 2):
            backing = browser.js("return document.querySelector('#Pic1 canvas').width")
            time.sleep(0.02)
        checks.equal(f"{name}: the canvas in the pinched device pixels", backing,
                     round(area[0] * scale * 2))

    for lesson in layout:
        name = f"{lesson} page on a 640 x 360 phone"
        form = layout[lesson][0]
        with open_browser(engine, "en-US", width=640, height=360, ratio=2,
                          mobile=True) as browser:
            browser.open(os.path.join(pages, f"{lesson}.html"))
            left, top, width, height = browser.js(RECTS_SCRIPT, [])["form"]
            scale = min(640 / pixels(form["width"]), 360 / pixels(form["height"]))
            checks.true(f"{name}: the whole form shows",
                        left >= -0.01 and top >= -0.01 and left + width <= 640.01
                        and top + height <= 360.01, f"at {(left, top, width, height)}")
            checks.true(f"{name}: scaled evenly to fit",
                        abs(width - pixels(form["width"]) * scale) < 0.5
                        and abs(height - pixels(form["height"]) * scale) < 0.5,
                        f"{width} x {height} at scale {scale}")
            # A tap presses the button.
            browser.click("Text1" if lesson == "uptoss" else "Text3")
            if lesson == "sidetoss":
                sidetoss_calculate(browser, ("1", "1", "1"), "click")
                checks.equal(f"{name}: a tap calculates", value(browser, "Text4"), "1")
            else:
                type_into(browser, "Text4", "1.5")
                rect = browser.js("return document.getElementById('Cmd1')"
                                  ".getBoundingClientRect().toJSON()")
                x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
                under = browser.js("const e = document.elementFromPoint(arguments[0],"
                                   " arguments[1]); const b = e && e.closest('button');"
                                   " return b && b.id", x, y)
                if under != "Cmd1":
                    raise NotWhereExpected(f"the tap at {(x, y)} would land on {under!r}, not Cmd1")
                browser.cdp("Input.dispatchTouchEvent", {
                    "type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
                browser.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
                browser.js("return new Promise(r => setTimeout(r, 100))")
                checks.equal(f"{name}: a tap starts", value(browser, "Text3"), "18.75")
                backing = browser.js("const c = document.querySelector('#Pic1 canvas');"
                                     "return c.width")
                checks.equal(f"{name}: the canvas at the scaled device pixels", backing,
                             round(413 * scale * 2))
            inputmodes = browser.js("return [...document.querySelectorAll('input')]"
                                    ".map(i => i.type + ' ' + i.inputMode)")
            checks.true(f"{name}: every text box brings up the full keyboard",
                        set(inputmodes) == {"text text"}, str(inputmodes))
            if screenshots:
                browser.screenshot().save(os.path.join(screenshots, f"{lesson}-phone.png"))


# --- the embedded fonts against the installed ones -----------------------------------------------

FONT_SAMPLE = ("Пуск Выход Считать Данные: Результаты: V, м/с H, м t, с Введите значения времени "
               "Закон сохранения энергии Высота Горизонтальная дальность полета Дж "
               "0123456789 ,.-+E &H абвгдеёжзийклмнопрстуфхцчшщъыьэюя "
               "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ")
# (CSS style, the sizes the windows use it at, the face's weight and style in the page, what it
# shows besides the texts the pages show in it): the typed face the whole alphabets, the bold
# italic face the page at the lesson's end too.
FONT_ROWS = [("", (13, 16, 21), ("400", "normal"), "0123456789"),
             ("font-weight:bold", (19, 24, 29), ("700", "normal"), FONT_SAMPLE),
             ("font-weight:bold;font-style:italic", (24, 27), ("700", "italic"),
              "Урок окончен. Эту вкладку можно закрыть. Начать снова")]
# Every text of the page in the lesson's type, by face: [weight, style, text].
SHOWN_TEXTS_SCRIPT = """
const out = [];
const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walk.nextNode(); node; node = walk.nextNode()) {
  if (!node.textContent.trim() || !node.parentElement) continue;
  const style = getComputedStyle(node.parentElement);
  if (!style.fontFamily.includes('Lesson Serif')) continue;
  const weight = style.fontWeight === 'bold' ? '700' : style.fontWeight === 'normal' ? '400' :
      style.fontWeight;
  out.push([weight, style.fontStyle, node.textContent]);
}
return out;
"""


def shown_texts(checks, engine, pages, layout, lang):
    """{(weight, style): the letters the pages show in that face}, every decoration shown."""
    shown = {}
    for lesson in layout:
        with open_browser(engine, lang) as browser:
            browser.open(os.path.join(pages, f"{lesson}.html"))
            if lesson == "uptoss":
                type_into(browser, "Text4", "1,5")
                press(browser, "Cmd1")
            texts = browser.js(SHOWN_TEXTS_SCRIPT)
        checks.true(f"{lesson} [{engine}]: texts in the lesson's type", len(texts) > 5,
                    str(len(texts)))
        for weight, style, text in texts:
            shown.setdefault((weight, style), set()).update(text)
    return shown


def run_fonts(checks, engine, pages, layout, lang, screenshots):
    """Each embedded face, cut down and renamed, draws the same pixels as Debian's Liberation Serif
    installed on the machine, at the sizes the windows use, in each engine: each lays the face
    out with its own hinting and antialiasing, the same for both."""
    import re
    import tempfile
    with open(os.path.join(pages, "uptoss.html"), encoding="utf-8") as page:
        faces = re.findall(r"@font-face\{[^}]*\}", page.read())
    checks.equal("the page's embedded faces", len(faces), 3)
    shown = shown_texts(checks, engine, pages, layout, lang)
    checks.equal(f"{engine}: the faces the pages show", sorted(shown),
                 sorted(face for _, _, face, _ in FONT_ROWS))
    rows = []
    samples = []
    for style, sizes, face, extra in FONT_ROWS:
        # Each letter a face shows, once, with the rest the face must hold.
        letters = "".join(sorted(shown.get(face, set()) - set(extra) - {" ", "\n", "\xa0"}))
        text = extra + " " + letters
        samples.append(text)
        for size in sizes:
            # A letter missing from a subset falls back to a monospaced face, which shows.
            for family in ("'Liberation Serif'", "'Lesson Serif', monospace"):
                rows.append(f'<div style="font-family:{family};font-size:{size}px;{style};'
                            f'white-space:nowrap;height:{round(size * 1.4)}px">{text}</div>')
    with tempfile.NamedTemporaryFile("w", suffix=".html", encoding="utf-8") as sample:
        sample.write("<!doctype html><meta charset=utf-8><style>" + "\n".join(faces) +
                     "body{margin:0}</style><body>" + "".join(rows))
        sample.flush()
        with open_browser(engine, lang, width=1900, height=1200) as browser:
            browser.get("file://" + sample.name)
            browser.js("return document.fonts.ready.then(() => true)")
            boxes = browser.js("return [...document.querySelectorAll('div')].map(d => "
                               "{const r = d.getBoundingClientRect(); return [r.top, r.height]})")
            shot = browser.screenshot()
    index = 0
    for (style, sizes, _, _), text in zip(FONT_ROWS, samples):
        for size in sizes:
            (top_a, height), (top_b, _) = boxes[index], boxes[index + 1]
            index += 2
            a = shot.crop((0, int(top_a), shot.width, int(top_a + height))).tobytes()
            b = shot.crop((0, int(top_b), shot.width, int(top_b + height))).tobytes()
            differing = sum(a[i:i + 3] != b[i:i + 3] for i in range(0, len(a), 3))
            # Some letter drawn (a pixel darker than a quarter grey: WebKitGTK's antialiasing
            # leaves no pixel of these sizes fully black), and drawn alike.
            checks.true(f"{engine}: Lesson Serif {style or 'regular'} {size}px as the installed "
                        f"Liberation Serif", differing == 0 and min(a) < 64,
                        f"{differing} pixels differ, darkest {min(a)}")


# --- the policy ----------------------------------------------------------------------------------


def run_policy(checks, engine, pages, layout, lang, screenshots):
    """Each page under the dist's Content-Security-Policy, as a <meta> of the page, in each
    engine: its WebAssembly, in a data block the policy names not (a block is never executed),
    compiled and the lesson working. The test's own assumption, that the engine applies the
    policy: without 'wasm-unsafe-eval' the page cannot compile its program and says what it
    needs."""
    import re
    import tempfile
    with open(os.path.join(pages, "content-security-policy.txt"), encoding="utf-8") as text:
        strict = next(line for line in text.read().splitlines()
                      if line.startswith("default-src 'none'; script-src "))
    anchor = '<meta charset="utf-8">\n'
    with tempfile.TemporaryDirectory() as folder, open_browser(engine, lang) as browser:
        for lesson in layout:
            with open(os.path.join(pages, f"{lesson}.html"), encoding="utf-8") as page:
                html = page.read()
            checks.equal(f"{lesson}: one data block of WebAssembly before the script",
                         len(re.findall(r'<script type="application/octet-stream" '
                                        r'id="lesson-wasm" data-length="[0-9]+">[^<]*</script>\n'
                                        r'<script>', html)), 1)
            for policy, state in ((strict, "form"),
                                  (strict.replace(" 'wasm-unsafe-eval'", ""), "needs")):
                name = f"{lesson} [{engine}] under the policy" + (
                    "" if state == "form" else " without 'wasm-unsafe-eval'")
                path = os.path.join(folder, f"{lesson}-{state}.html")
                with open(path, "w", encoding="utf-8") as out:
                    out.write(html.replace(anchor, anchor + '<meta http-equiv="Content-Security-'
                                           f'Policy" content="{policy}">\n', 1))
                browser.url = "file://" + path
                browser.get(browser.url)
                browser.wait_ready(state)
                if state == "needs":
                    checks.true(f"{name}: the page says what the lesson needs", browser.js(
                        "return document.getElementById('needs').offsetHeight > 0"))
                    browser.console()
                    continue
                check_one_press(checks, browser, lesson, f"{name}: the lesson computes")
                check_console(checks, browser, name)


# A press of each lesson and a result it must give, the same in every language: what is typed
# into which box, the box read after the press, and what it shows.
ONE_PRESS = {"uptoss": ([("Text1", "20"), ("Text4", "3")], "Text3", "15"),
             "sidetoss": ([("Text1", "1"), ("Text2", "1"), ("Text3", "1")], "Text4", "1")}


def check_one_press(checks, browser, lesson, what):
    """Types the lesson's ONE_PRESS inputs, presses Cmd1 and checks the result."""
    entries, box, expected = ONE_PRESS[lesson]
    for box_id, text in entries:
        type_into(browser, box_id, text)
    press(browser, "Cmd1")
    checks.equal(what, value(browser, box), expected)


# --- Exit ----------------------------------------------------------------------------------------


OPENER_SCRIPT = """
const button = document.createElement('button');
button.id = 'open-lesson';
button.textContent = 'open';
button.style = 'position:fixed;right:0;bottom:0;width:80px;height:40px';
button.addEventListener('click', () => { window.open(location.href, 'lesson'); });
document.body.append(button);
"""


# The WebAssembly deflated in its block: inflated by the browser (DecompressionStream), by the
# page's own inflater where the browser has none (Firefox before 113, Safari before 16.4: the
# step deletes it before the page's scripts run), and damaged bytes ending in the page's message.
INFLATE_CASES = [
    # (what, deletes DecompressionStream, damages the block, the state the page reaches)
    ("the browser inflating", False, None, "form"),
    ("the page inflating (no DecompressionStream)", True, None, "form"),
    ("a damaged byte, the browser inflating", False, "byte", "needs"),
    ("a damaged byte, the page inflating", True, "byte", "needs"),
    ("a wrong length, the browser inflating", False, "length", "needs"),
    ("a wrong length, the page inflating", True, "length", "needs"),
]


def damaged(html, how):
    """The page with its WebAssembly block damaged: one base64 letter in the middle of it changed,
    or the length it names one more."""
    import re
    found = re.search(r'(id="lesson-wasm" data-length=")([0-9]+)(">)([^<]*)', html)
    if not found:
        raise RuntimeError("the page has no #lesson-wasm block with a data-length")
    if how == "length":
        return html[:found.start(2)] + str(int(found.group(2)) + 1) + html[found.end(2):]
    middle = found.start(4) + (found.end(4) - found.start(4)) // 2
    return html[:middle] + ("B" if html[middle] == "A" else "A") + html[middle + 1:]


def run_inflate(checks, engine, pages, layout, lang, screenshots):
    import tempfile
    anchor = '<meta charset="utf-8">\n'
    prelude = "<script>delete window.DecompressionStream;</script>\n"
    with tempfile.TemporaryDirectory() as folder, open_browser(engine, lang) as browser:
        for lesson in layout:
            with open(os.path.join(pages, f"{lesson}.html"), encoding="utf-8") as page:
                html = page.read()
            for number, (what, delete, damage, state) in enumerate(INFLATE_CASES):
                name = f"{lesson} [{engine}], {what}"
                text = damaged(html, damage) if damage else html
                if delete:
                    text = text.replace(anchor, anchor + prelude, 1)
                path = os.path.join(folder, f"{lesson}-{number}.html")
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
                browser.url = "file://" + path
                browser.get(browser.url)
                browser.wait_ready(state)
                # The test's own assumption: the engine has DecompressionStream, and the prelude
                # took it away.
                checks.equal(f"{name}: DecompressionStream there", browser.js(
                    "return typeof DecompressionStream"), "undefined" if delete else "function")
                if state == "needs":
                    # (The form's markup is in the page, hidden when the lesson cannot start.)
                    checks.true(f"{name}: the page says the lesson cannot start", browser.js(
                        "const form = document.getElementById('Form1');"
                        "return document.getElementById('needs').offsetHeight > 0 && "
                        "(!form || form.getClientRects().length === 0 || "
                        "getComputedStyle(form).visibility !== 'visible')"))
                    continue
                check_one_press(checks, browser, lesson, f"{name}: a press gives its result")


def run_exit(checks, engine, pages, layout, lang, screenshots):
    for lesson in layout:
        name = f"{lesson} page [{engine}]: Выход"
        with open_browser(engine, "ru-RU") as browser:
            browser.open(os.path.join(pages, f"{lesson}.html"))
            press(browser, "Cmd2", "click" if lesson == "uptoss" else "return")
            # A page the user opened stays; its form gives way to the line.
            state = browser.js("return {form: !!document.getElementById('Form1'),"
                               " line: (document.getElementById('ended-line') || {}).textContent,"
                               " focus: document.activeElement.id}")
            checks.equal(f"{name}: the form is gone", state["form"], False)
            checks.equal(f"{name}: the line", state["line"], ENDED_LINE)
            checks.equal(f"{name}: the focus on the button that starts again", state["focus"],
                         "restart")
            if screenshots and lesson == "uptoss":
                browser.screenshot().save(os.path.join(screenshots, "uptoss-ended.png"))
            browser.js("document.documentElement.dataset.ready = ''")
            browser.click("restart")
            browser.wait_ready("form")
            checks.equal(f"{name}: started again", value(browser, "Text1"),
                         "20" if lesson == "uptoss" else "")

        # Where a script opened the page, Exit closes it. The script opens it on a click, as
        # a page's link or button would; a popup blocker lets no other opening through.
        with open_browser(engine, "ru-RU") as browser:
            browser.open(os.path.join(pages, f"{lesson}.html"))
            opener = browser.current_window()
            browser.js(OPENER_SCRIPT)
            browser.click("open-lesson")
            others = []
            for _ in range(250):
                others = [h for h in browser.windows() if h != opener]
                if others:
                    break
                time.sleep(0.02)
            if not others:
                raise NotWhereExpected("the script's window.open opened no page")
            lesson_window = others[0]
            browser.switch_to(lesson_window)
            browser.wait_ready("form")
            press(browser, "Cmd2")
            browser.switch_to(opener)
            closed = False
            for _ in range(100):
                if lesson_window not in browser.windows():
                    closed = True
                    break
                browser.js("return new Promise(r => setTimeout(r, 20))")
            checks.true(f"{name}: a page a script opened closes", closed)


# --- whatever language the browser reports --------------------------------------------------------

# A preload script of the test: navigator.language as the tab's window.name says ({"language": X}),
# so that one browser reports one language after another, each from the page's very start.
LANGUAGE_OVERRIDE = """
try {
  const wanted = JSON.parse(window.name);
  if (wanted && 'language' in wanted)
    Object.defineProperty(Navigator.prototype, 'language',
                          {get: () => wanted.language, configurable: true});
} catch (error) {}
"""
# (what navigator.language says, the decimal separator the page must then use): no language at
# all, malformed tags, tags the browser has no numbers for, digits of another script (whose
# separator is no use beside our digits), and two languages that write a comma.
REPORTED_LANGUAGES = [("C", "."), ("", "."), ("POSIX", "."), ("en_US.UTF-8", "."), ("-", "."),
                      ("ru-RU-u-", "."), ("zz", "."), ("qaa-Qaaa", "."), ("ar-EG-u-nu-arab", "."),
                      ("en-US", "."), ("ru", ","), ("de-DE", ",")]
# WebKitGTK's driver runs no script before the page's own: there the language comes from LANG, as
# a lab's machine sets it (under C.UTF-8 WebKitGTK reports "C").
WEBKIT_LANGS = [("C.UTF-8", "."), ("C", "."), ("POSIX", "."), ("", "."), ("ru_RU.UTF-8", ",")]


def check_language(checks, browser, name, reported, separator):
    """One press with V0 = 20, t = 1.5 computes, writes and draws everything with that
    separator."""
    if reported is not None:
        got = browser.js("return navigator.language")
        if got != reported:
            raise NotWhereExpected(f"navigator.language is {got!r}, not {reported!r}")
    type_into(browser, "Text4", "1.5")  # read with a point in every language, as on the desktop
    press(browser, "Cmd1")
    checks.equal(f"{name}: no dialog", dialog_state(browser), None)
    checks.equal(f"{name}: H and V", (value(browser, "Text3"), value(browser, "Text2")),
                 ("18" + separator + "75", "5"))
    image = form_image(browser)[0]
    desktop.check_uptoss_scene(checks, image, name)
    check_console(checks, browser, name)


def run_languages(checks, engine, pages, layout, lang, screenshots):
    page = os.path.join(pages, "uptoss.html")
    if engine == "webkit":
        for posix_lang, separator in WEBKIT_LANGS:
            name = f"uptoss page [webkit, LANG={posix_lang or '(none)'}]"
            with open_browser(engine, posix_lang=posix_lang) as browser:
                browser.open(page)
                check_language(checks, browser, name, None, separator)
        return
    # The browser's own setting first (Chromium's --lang and accepted languages, Firefox's
    # intl.accept_languages), then the page told what it is to believe.
    with open_browser(engine, "C") as browser:
        browser.open(page)
        check_language(checks, browser, f"uptoss page [{engine}, set to 'C']", None, ".")
    with open_browser(engine, "en-US") as browser:
        browser.preload(LANGUAGE_OVERRIDE)
        browser.open(page)
        for reported, separator in REPORTED_LANGUAGES:
            browser.js("window.name = JSON.stringify({language: arguments[0]})", reported)
            browser.open(page)
            check_language(checks, browser, f"uptoss page [{engine}, navigator.language "
                           f"{reported!r}]", reported, separator)


# --- the labels that compose subscripts, exponents and fractions ---------------------------------

LABELS_SCRIPT = """
const form = document.getElementById('Form1').getBoundingClientRect();
const out = [];
for (const e of document.querySelectorAll('#Form1 .label')) {
  if (getComputedStyle(e).display === 'none' || !e.textContent.trim()) continue;
  const range = document.createRange();
  range.selectNodeContents(e);
  const text = range.getBoundingClientRect();
  const box = e.getBoundingClientRect();
  const style = getComputedStyle(e);
  out.push({id: e.id, text: e.textContent, wrapped: e.classList.contains('wrapped'),
            size: parseFloat(style.fontSize), weight: style.fontWeight, italic:
            style.fontStyle === 'italic', container: e.parentElement.id,
            box: [box.left - form.left, box.top - form.top, box.width, box.height],
            extent: [text.left - form.left, text.top - form.top, text.width, text.height]});
}
return out;
"""
SHOW_ONLY_SCRIPT = """
for (const e of document.querySelectorAll('#Form1 .label'))
  e.style.visibility = arguments[0] === null || e.id === arguments[0] ? '' : 'hidden';
// Answered once the change is painted: the next frame's screenshot shows it.
return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
"""
INK = 128  # a pixel is a label's ink where the label darkens it by half or more: the faint
# antialiased fringes, which each engine draws its own way, may touch between neighbours


class FaceMetrics:
    """The desktop's layout of a text: the installed Liberation Serif's advances and the pair
    kerning of its GPOS 'kern' feature, which HarfBuzz applies for Qt, at a pixel size."""

    FILES = {(False, False): "LiberationSerif-Regular.ttf",
             (True, False): "LiberationSerif-Bold.ttf",
             (True, True): "LiberationSerif-BoldItalic.ttf",
             (False, True): "LiberationSerif-Italic.ttf"}

    def __init__(self):
        self.faces = {}

    def face(self, bold, italic):
        from fontTools.ttLib import TTFont
        key = (bold, italic)
        if key not in self.faces:
            font = TTFont(os.path.join("/usr/share/fonts/truetype/liberation2", self.FILES[key]))
            self.faces[key] = (font, font.getBestCmap(), self._pairs(font))
        return self.faces[key]

    @staticmethod
    def _pairs(font):
        """{(left glyph, right glyph): x advance adjustment} of the kern feature's pair lookups."""
        gpos = font["GPOS"].table
        lookups = {i for record in gpos.FeatureList.FeatureRecord
                   if record.FeatureTag == "kern" for i in record.Feature.LookupListIndex}
        pairs = {}
        for index in sorted(lookups):
            for table in gpos.LookupList.Lookup[index].SubTable:
                if table.LookupType == 9:
                    table = table.ExtSubTable
                if table.LookupType != 2:
                    continue
                firsts = table.Coverage.glyphs
                if table.Format == 1:
                    for first, pair_set in zip(firsts, table.PairSet):
                        for record in pair_set.PairValueRecord:
                            x = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                            pairs.setdefault((first, record.SecondGlyph), x)
                else:
                    classes1, classes2 = table.ClassDef1.classDefs, table.ClassDef2.classDefs
                    pairs.setdefault(("class", id(table)), (table, classes1, classes2, firsts))
        return pairs

    def width(self, text, size, bold, italic):
        font, cmap, pairs = self.face(bold, italic)
        glyphs = [cmap.get(ord(c), ".notdef") for c in text]
        advance = sum(font["hmtx"][g][0] for g in glyphs)
        class_tables = [v for k, v in pairs.items() if k[0] == "class"]
        for left, right in zip(glyphs, glyphs[1:]):
            if (left, right) in pairs:
                advance += pairs[(left, right)]
                continue
            for table, classes1, classes2, firsts in class_tables:
                if left not in firsts:
                    continue
                record = table.Class1Record[classes1.get(left, 0)].Class2Record[
                    classes2.get(right, 0)]
                advance += getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                break
        return advance * size / font["head"].unitsPerEm


def ink(shot, base):
    """The pixels a label darkens by INK or more against the shot without labels."""
    a, b = shot.convert("L").tobytes(), base.convert("L").tobytes()
    return {i for i in range(len(a)) if b[i] - a[i] >= INK}


def overlapping(r, q):
    return r[0] < q[0] + q[2] and q[0] < r[0] + r[2] and r[1] < q[1] + q[3] and q[1] < r[1] + r[3]


def run_metrics(checks, engine, pages, layout, lang, screenshots):
    """Each label's text as wide as the desktop lays it out, within a pixel and 0.75 %: engines
    place letters on whole pixels or not as their hinting goes (WebKitGTK rounds every advance
    under the machine's fontconfig hinting, as the installed face is rounded there too), which
    moves a caption's end by about one pixel in 200; a face laid out by another hinter is wider
    by 1.5 % and more. And no two labels whose boxes overlap, the pieces of subscripts, exponents
    and fractions, share a pixel of ink."""
    metrics = FaceMetrics()
    for lesson in layout:
        name = f"{lesson} page [{engine}]"
        with open_browser(engine, lang) as browser:
            browser.open(os.path.join(pages, f"{lesson}.html"))
            if lesson == "uptoss":  # every decoration shown
                type_into(browser, "Text4", "1,5")
                press(browser, "Cmd1")
            labels = browser.js(LABELS_SCRIPT)
            checks.true(f"{name}: labels to measure", len(labels) > 5, str(len(labels)))
            for label in labels:
                if label["wrapped"]:
                    continue
                bold = label["weight"] in ("700", "bold")
                expected = metrics.width(label["text"], label["size"], bold, label["italic"])
                got = label["extent"][2]
                checks.true(f"{name}: {label['id']} {label['text']!r} as wide as on the "
                            f"desktop ({expected:.2f} px)",
                            abs(got - expected) <= 1 + 0.0075 * expected, f"{got:.2f} px")
            pairs = [(a, b) for i, a in enumerate(labels) for b in labels[i + 1:]
                     if a["container"] == b["container"] and overlapping(a["box"], b["box"])]
            checks.true(f"{name}: composed labels found", len(pairs) >= 2, str(len(pairs)))
            form = browser.js(RECTS_SCRIPT, [])["form"]
            browser.js(SHOW_ONLY_SCRIPT, "")
            base = browser.screenshot(form)
            inks = {}
            for label_id in sorted({label["id"] for pair in pairs for label in pair}):
                browser.js(SHOW_ONLY_SCRIPT, label_id)
                inks[label_id] = ink(browser.screenshot(form), base)
            browser.js(SHOW_ONLY_SCRIPT, None)
            for a, b in pairs:
                shared = inks[a["id"]] & inks[b["id"]]
                checks.true(f"{name}: {a['id']} {a['text']!r} and {b['id']} {b['text']!r} "
                            f"apart", not shared and inks[a["id"]] and inks[b["id"]],
                            f"{len(shared)} pixels of ink shared, e.g. at "
                            f"{[(i % base.width, i // base.width) for i in sorted(shared)[:3]]}")
            if screenshots:
                browser.screenshot(form).save(os.path.join(screenshots,
                                                           f"{lesson}-{engine}-labels.png"))


ALL = ENGINES
CHROMIUM = ("chromium",)
# step: (what it runs, the engines it runs in). The accessibility tree and the emulated screens
# (device pixel ratios, touch, pinch) are read and set through Chromium's DevTools protocol.
STEPS = {
    "uptoss-en": (lambda c, e, p, l, s: run_uptoss(c, e, p, l, "en-US", s), ALL),
    "uptoss-ru": (lambda c, e, p, l, s: run_uptoss(c, e, p, l, "ru-RU", s), ALL),
    "sidetoss-en": (lambda c, e, p, l, s: run_sidetoss(c, e, p, l, "en-US", s), ALL),
    "sidetoss-ru": (lambda c, e, p, l, s: run_sidetoss(c, e, p, l, "ru-RU", s), ALL),
    "accessibility": (lambda c, e, p, l, s: run_accessibility(c, e, p, l, "en-US", s), CHROMIUM),
    "screens": (lambda c, e, p, l, s: run_screens(c, e, p, l, "en-US", s), CHROMIUM),
    "policy": (lambda c, e, p, l, s: run_policy(c, e, p, l, "ru-RU", s), ALL),
    "inflate": (lambda c, e, p, l, s: run_inflate(c, e, p, l, "ru-RU", s), ALL),
    "exit": (lambda c, e, p, l, s: run_exit(c, e, p, l, "ru-RU", s), ALL),
    "fonts": (lambda c, e, p, l, s: run_fonts(c, e, p, l, "ru-RU", s), ALL),
    "languages": (lambda c, e, p, l, s: run_languages(c, e, p, l, "en-US", s), ALL),
    "metrics": (lambda c, e, p, l, s: run_metrics(c, e, p, l, "ru-RU", s), ALL),
    "early": (lambda c, e, p, l, s: before_ready.run_early(c, e, p, l, "en-US", s, open_browser,
                                                           type_into, press, value), ALL),
    "live": (lambda c, e, p, l, s: before_ready.run_live(c, e, p, l, "en-US", s, open_browser),
             ALL),
}


def main():
    parser = arguments.parser(__doc__, parts=STEPS)
    parser.add_argument("--dist", required=True, help="the folder with the lessons' pages")
    parser.add_argument("--engine", action="append", choices=ENGINES,
                        help="run in this engine only (in every engine a step runs in when none "
                             "is named); may be given more than once")
    # --list-parts ENGINE: the steps that run in ENGINE.
    args = arguments.parse(parser, only={step: engines for step, (_, engines) in STEPS.items()})
    for lesson, page in args.lessons.items():
        if os.path.abspath(page) != os.path.abspath(os.path.join(args.dist, f"{lesson}.html")):
            parser.error(f"--lesson {lesson}={page}: the page must be {lesson}.html in --dist")
    layout = {lesson: described(lesson) for lesson in args.lessons}
    checks = Checks()
    for step in args.step or list(STEPS):
        run, engines = STEPS[step]
        for engine in args.engine or engines:
            if engine not in engines:
                checks.failures.append(f"{step}: runs in {', '.join(engines)} only, not {engine}")
                continue
            try:
                run(checks, engine, args.dist, layout, args.screenshots)
            except Exception as error:  # a step that cannot go on fails as a whole
                checks.failures.append(f"{step} [{engine}]: {error}\n{traceback.format_exc()}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
