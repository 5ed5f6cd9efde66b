"""The steps of page_test.py that meet a page before its program is ready: each lesson's page
opened with its script held back (a copy of the page whose program's script does not run until the
test lets it), so that the test sees the form as the page's markup shows it, types and presses
there, and then lets the program start.

  early  text typed into the boxes before the program is ready stays there, and a press made then
         (a click, Return or Space on the button) is carried out once the program is ready: its
         results appear, the press is not kept for later, and the form goes on working;
  live   nothing moves or changes when the program takes the form over: a screenshot of the page
         before the program runs and one after its Load are the same pixels (the text boxes'
         caret hidden in both, as it blinks; in WebKitGTK, but for its antialiasing of text
         drawn again).
"""

import os
import tempfile

from PIL import ImageChops

import model_cases

HELD = '<script type="text/held">'
# Runs the held script as the page would have run it: a script element of the same text.
RELEASE = """
const held = document.querySelector('script[type="text/held"]');
const script = document.createElement('script');
script.textContent = held.textContent;
document.body.appendChild(script);
"""
SETTLED = """
return document.fonts.ready.then(() => new Promise(r => requestAnimationFrame(() =>
  requestAnimationFrame(() => setTimeout(r, 50)))));"""
WEBKIT_REDRAWN = 500
NO_CARET = "<style>input{caret-color:transparent}</style>\n</head>"
# The lessons' inputs and the results of a press (en-US: the decimal point).
PRESSES = {
    "uptoss": ({"Text4": "1.5"}, lambda: dict(zip(("Text3", "Text2"),
                                                  model_cases.throw_row("20", "1.5")[2:4]))),
    "sidetoss": ({"Text1": "1.2", "Text2": "2", "Text3": "0.5"},
                 lambda: dict(zip(("Text4", "Text5", "Text6", "Text7"),
                                  model_cases.experiment_row("1.2", "2", "0.5")[3:7]))),
}


class NotAsExpected(RuntimeError):
    pass


def held_copy(pages, lesson, folder, caret=True):
    """A copy of the lesson's page whose program's script (its last) does not run."""
    with open(os.path.join(pages, f"{lesson}.html"), encoding="utf-8") as source:
        html = source.read()
    last = html.rindex("<script>")
    if html.count("<script>") < 2 or html.rindex('class="lesson-form"') > last:
        raise NotAsExpected(f"{lesson}.html: no form's markup before its program's script")
    html = html[:last] + HELD + html[last + len("<script>"):]
    if not caret:
        html = html.replace("</head>", NO_CARET, 1)
    path = os.path.join(folder, f"{lesson}-held.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write(html)
    return path


def open_held(browser, path):
    """Opens the held copy; checks that the form is shown and the program is not running."""
    browser.get("file://" + path)
    state = browser.js("""
const form = document.getElementById('Form1');
return {form: !!form && getComputedStyle(form).visibility === 'visible',
        ready: document.documentElement.getAttribute('data-ready'),
        held: !!document.querySelector('script[type="text/held"]'),
        kept: Array.isArray(window.lessonPresses)}""")
    if state != {"form": True, "ready": None, "held": True, "kept": True}:
        raise NotAsExpected(f"the held page is not shown waiting for its program: {state}")


def release(browser):
    browser.js(RELEASE)
    browser.wait_ready()


def run_early(checks, engine, pages, layout, lang, screenshots, open_browser, type_into, press,
              value):
    ways = ["click", "return", "space"]
    with tempfile.TemporaryDirectory() as folder, open_browser(engine, lang) as browser:
        for number, lesson in enumerate(layout):
            inputs, results = PRESSES[lesson]
            expected = results()
            how = ways[number % len(ways)] if browser.keys_press_buttons else "click"
            name = f"{lesson} page before its program is ready [{engine}, {how}]"
            open_held(browser, held_copy(pages, lesson, folder))
            for box, text in inputs.items():
                type_into(browser, box, text)
            press(browser, "Cmd1", how)
            checks.equal(f"{name}: the press kept until the program is ready",
                         browser.js("return window.lessonPresses"), ["Cmd1"])
            checks.equal(f"{name}: no result before the program is ready",
                         {box: value(browser, box) for box in expected},
                         {box: "" for box in expected})
            release(browser)
            checks.equal(f"{name}: what was typed is kept",
                         {box: value(browser, box) for box in inputs}, inputs)
            checks.equal(f"{name}: the press carried out once ready",
                         {box: value(browser, box) for box in expected}, expected)
            checks.equal(f"{name}: no press kept any longer",
                         browser.js("return window.lessonPresses"), None)
            # Then the page works as always: another press gives the results of other inputs.
            box = next(iter(inputs))
            type_into(browser, box, "1")
            press(browser, "Cmd1")
            checks.true(f"{name}: a press once ready",
                        {b: value(browser, b) for b in expected} != expected)


def run_live(checks, engine, pages, layout, lang, screenshots, open_browser):
    with tempfile.TemporaryDirectory() as folder, open_browser(engine, lang) as browser:
        for lesson in layout:
            name = f"{lesson} page as its program takes it over [{engine}]"
            open_held(browser, held_copy(pages, lesson, folder, caret=False))
            # The page as it stands: its fonts in, a frame or two drawn.
            browser.js(SETTLED)
            before = browser.screenshot()
            release(browser)
            # After Load and the first frames: the drawings drawn.
            browser.js(SETTLED)
            after = browser.screenshot()
            difference = ImageChops.difference(before, after)
            changed = sum(1 for pixel in difference.getdata() if pixel != (0, 0, 0))
            # WebKitGTK at times draws a part of the page again when a canvas in it is first drawn
            # on (the page's own fill of its drawing's background does it, without the program),
            # and then draws its text's edges and a border's pixel or two a shade differently:
            # a few hundred pixels of antialiasing. A form moved by a pixel, a box redrawn or a
            # control shown or hidden changes thousands.
            allowed = WEBKIT_REDRAWN if engine == "webkit" else 0
            checks.true(f"{name}: the same pixels before and after", changed <= allowed,
                        f"{changed} pixels differ, within {difference.getbbox()}")
            if screenshots:
                before.save(os.path.join(screenshots, f"{lesson}-{engine}-held.png"))
                after.save(os.path.join(screenshots, f"{lesson}-{engine}-live.png"))
