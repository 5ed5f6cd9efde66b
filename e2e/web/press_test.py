"""A press on each lesson page in headless Chromium does not make the browser lay the page out in
the middle of it: no getter that needs the layout (getBoundingClientRect, offsetWidth,
scrollLeft, getComputedStyle and the like) and no scroll is asked for after the press has written
to the page, while its handler runs. What needs the layout waits for the next frame, and is done
then: every text box the press wrote shows the beginning of its text.

    PYTHONPATH=tools:e2e /usr/bin/python3 e2e/web/press_test.py --dist DIR

Exits 0 when every check passes; prints each failed check and exits 1 otherwise.
"""

import argparse
import os
import sys

from checks import Checks
from chromium import Browser

# Every layout-forcing getter and method of the DOM a page may use, and the scrolls (which lay the
# page out to know how far it can scroll), wrapped to note a call made after a write in the
# press; the writes a press makes, wrapped to note that the page is no longer laid out.
INSTRUMENT = """
const log = window.pressLog = {pressing: false, written: false, writes: 0, forced: []};
function note(kind, name) {
  if (!log.pressing) return;
  if (kind === 'write') { log.written = true; log.writes++; }
  else if (log.written) log.forced.push(name);
}
function wrap(proto, name, kind, part) {
  const d = Object.getOwnPropertyDescriptor(proto, name);
  if (!d) throw new Error('no ' + name + ' to wrap');
  const label = proto.constructor.name + '.' + name;
  if (part === 'get') {
    Object.defineProperty(proto, name, {...d, get() { note(kind, label); return d.get.call(this); }});
  } else if (part === 'set') {
    Object.defineProperty(proto, name, {...d, set(v) { note(kind, label + ' ='); d.set.call(this, v); }});
  } else {
    Object.defineProperty(proto, name, {...d, value: function (...a) {
      note(kind, label + '()'); return d.value.apply(this, a); }});
  }
}
for (const name of ['getBoundingClientRect', 'getClientRects', 'scrollIntoView', 'scrollTo',
                    'scrollBy'])
  wrap(Element.prototype, name, 'read', 'call');
for (const name of ['clientWidth', 'clientHeight', 'clientLeft', 'clientTop', 'scrollWidth',
                    'scrollHeight', 'scrollLeft', 'scrollTop'])
  wrap(Element.prototype, name, 'read', 'get');
for (const name of ['scrollLeft', 'scrollTop']) wrap(Element.prototype, name, 'read', 'set');
for (const name of ['offsetWidth', 'offsetHeight', 'offsetLeft', 'offsetTop', 'offsetParent',
                    'innerText'])
  wrap(HTMLElement.prototype, name, 'read', 'get');
wrap(window, 'getComputedStyle', 'read', 'call');
wrap(HTMLInputElement.prototype, 'value', 'write', 'set');
wrap(CSSStyleDeclaration.prototype, 'setProperty', 'write', 'call');
wrap(Element.prototype, 'setAttribute', 'write', 'call');
wrap(Element.prototype, 'removeAttribute', 'write', 'call');
wrap(Node.prototype, 'textContent', 'write', 'set');
wrap(HTMLCanvasElement.prototype, 'width', 'write', 'set');
wrap(HTMLCanvasElement.prototype, 'height', 'write', 'set');
"""

PRESS = """
const [inputs, button] = arguments;
for (const [id, text] of Object.entries(inputs)) document.getElementById(id).value = text;
const log = window.pressLog;
Object.assign(log, {pressing: true, written: false, writes: 0, forced: []});
document.getElementById(button).click();
log.pressing = false;
return {writes: log.writes, forced: log.forced};
"""

# The instrument's own check: a write and a read of the layout after it, as a press must not.
FORCED_ON_PURPOSE = """
const log = window.pressLog;
Object.assign(log, {pressing: true, written: false, writes: 0, forced: []});
document.getElementById(arguments[0]).value = 'x';
document.getElementById(arguments[0]).offsetWidth;
log.pressing = false;
return log.forced;
"""

# A box too narrow for its text, scrolled to the text's end as a pupil leaves it after typing.
NARROW_AND_SCROLLED = """
const box = document.getElementById(arguments[0]);
box.style.width = '24px';
box.value = '0123456789'.repeat(4);
box.scrollLeft = box.scrollWidth;
return box.scrollLeft;
"""

AFTER_NEXT_FRAME = """
const [id] = arguments;
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => setTimeout(() => {
  const box = document.getElementById(id);
  done({value: box.value, scroll: box.scrollLeft, overflows: box.scrollWidth > box.clientWidth});
}, 0));
"""

# (lesson, inputs, a box the press writes, its text after the press)
CASES = [
    ("uptoss", {"Text1": "20", "Text4": "1.5"}, "Text3", "18.75"),
    ("sidetoss", {"Text1": "1.1", "Text2": "3.3", "Text3": "0.7"}, "Text4", "4.714286"),
]


def run(checks, dist):
    for lesson, inputs, result, text in CASES:
        name = f"{lesson} page"
        with Browser("en-US") as browser:
            browser.open(os.path.join(dist, f"{lesson}.html"))
            browser.js(INSTRUMENT)
            forced = browser.js(FORCED_ON_PURPOSE, result)
            checks.equal(f"{name}: the test sees a read of the layout after a write", forced,
                         ["HTMLElement.offsetWidth"])
            scrolled = browser.js(NARROW_AND_SCROLLED, result)
            checks.true(f"{name}: {result} scrolled before the press (the test's assumption)",
                        scrolled > 0, f"scrollLeft {scrolled}")
            for number in range(3):  # the first press and the ones after it
                press = browser.js(PRESS, inputs, "Cmd1")
                checks.true(f"{name}, press {number}: the test sees the press's writes",
                            press["writes"] > 0, str(press))
                checks.equal(f"{name}, press {number}: layout asked for in the press",
                             press["forced"], [])
                checks.equal(f"{name}, press {number}: {result} holds the result",
                             browser.element(result).get_property("value"), text)
                after = browser.driver.execute_async_script(AFTER_NEXT_FRAME, result)
                if number == 0:
                    checks.true(f"{name}: {result} too narrow for its text (the test's "
                                "assumption)", after["overflows"], str(after))
                checks.equal(f"{name}, press {number}: {result} shows its text's beginning "
                             "after the next frame", after["scroll"], 0)
                browser.js("document.getElementById(arguments[0]).scrollLeft = 1000", result)
            checks.equal(f"{name}: nothing on the console", browser.console(), [])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dist", required=True, help="the folder with uptoss.html, sidetoss.html")
    args = parser.parse_args()
    checks = Checks()
    try:
        run(checks, args.dist)
    except Exception as error:  # a step that cannot go on fails as a whole
        checks.failures.append(f"press test: {error}")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main())
