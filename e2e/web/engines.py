"""The three browser engines the pages' tests run in, behind one small interface: Debian's headless
Chromium (selenium and chromedriver, e2e/web/chromium.py), Firefox ESR (puppeteer-core over
WebDriver BiDi, through the line protocol of e2e/web/firefox/bridge.js) and WebKitGTK
(WebKitWebDriver and its MiniBrowser, through selenium, under a private Xvfb).

    with open_browser("webkit", lang="ru-RU") as browser:
        browser.open("build-web/dist/uptoss.html")
        browser.click("Text4"); browser.keys("SelectAll", "Delete"); browser.type_text("1,5")
        browser.js("return document.getElementById(arguments[0]).value", "Text3")

Every element is named by its id; js() takes a function body that reads its JSON arguments as
arguments[0], ...; a returned promise is awaited. Keys: Tab, Enter, Space, Escape, Delete and
SelectAll (Control+A). console() and requests() say None where the engine's driver cannot tell.

Firefox's driver is npm's puppeteer-core (Debian has no geckodriver), pinned by
e2e/web/firefox/package-lock.json and installed by `npm ci` into
${XDG_CACHE_HOME:-~/.cache}/energy-lessons/firefox-driver-<the lockfile's hash>, outside the
checkout, the first time a test needs it.
"""

import base64
import fcntl
import hashlib
import io
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

from chromium import wait_for_state
from PIL import Image as PilImage

HERE = os.path.dirname(os.path.abspath(__file__))
ENGINES = ("chromium", "firefox", "webkit")
FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# WebKitWebDriver's session start now and then never answers (the browser it starts hangs before
# it connects): after this long the attempt is ended and made again, at most this often.
WEBKIT_SESSION_WAIT = 45
WEBKIT_SESSION_TRIES = 3


NEXT_FRAME = "return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))"


class PageFailed(RuntimeError):
    pass


class EngineUnavailable(RuntimeError):
    pass


class Browser:
    """What every engine offers the tests."""

    engine = None
    # Whether Return and Space at a focused button press it. Firefox's BiDi input delivers the
    # keys (keydown, keypress, keyup reach the page, text is typed, Escape closes a dialog), but
    # its document never holds the focus (document.hasFocus() stays false, headless or shown under
    # Xvfb and openbox), and an unfocused document presses no button by key.
    keys_press_buttons = True

    def open(self, path):
        self.url = "file://" + os.path.abspath(path)
        self.requests()  # what the browser asked for before the page
        self.get(self.url)
        self.wait_ready()

    def wait_ready(self, state="form"):
        wait_for_state(self, state, PageFailed)

    def get(self, url):
        raise NotImplementedError

    def js(self, script, *args):
        raise NotImplementedError

    def click(self, element_id):
        """A pointer's click in the middle of the element."""
        raise NotImplementedError

    def keys(self, *names):
        """Keys pressed and released, one after another, at the focused element."""
        raise NotImplementedError

    def type_text(self, text):
        raise NotImplementedError

    def screenshot(self, clip=None):
        """The page's pixels as PIL RGB, in device pixels; clip is (x, y, width, height) in CSS
        pixels."""
        raise NotImplementedError

    def console(self):
        return None

    def requests(self):
        return None

    def windows(self):
        """The browser's open pages, each by a handle."""
        raise NotImplementedError

    def current_window(self):
        raise NotImplementedError

    def switch_to(self, handle):
        raise NotImplementedError

    def quit(self):
        raise NotImplementedError

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()


# --- through selenium: Chromium and WebKitGTK ----------------------------------------------------

def selenium_keys():
    from selenium.webdriver.common.keys import Keys
    return {"Tab": [Keys.TAB], "Enter": [Keys.RETURN], "Space": [Keys.SPACE],
            "Escape": [Keys.ESCAPE], "Delete": [Keys.DELETE], "SelectAll": [Keys.CONTROL, "a"]}


class SeleniumBrowser(Browser):
    driver = None

    def get(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def click(self, element_id):
        self.driver.find_element("id", element_id).click()

    def keys(self, *names):
        known = selenium_keys()
        for name in names:
            self.driver.switch_to.active_element.send_keys(*known[name])

    def type_text(self, text):
        self.driver.switch_to.active_element.send_keys(text)

    def windows(self):
        return list(self.driver.window_handles)

    def current_window(self):
        return self.driver.current_window_handle

    def switch_to(self, handle):
        self.driver.switch_to.window(handle)


class Chromium(SeleniumBrowser):
    engine = "chromium"

    def __init__(self, lang="en-US", width=1280, height=1024, ratio=1, mobile=False, **_):
        from chromium import Browser as ChromiumBrowser
        self.chromium = ChromiumBrowser(lang, width, height, ratio, mobile)
        self.driver = self.chromium.driver
        self.lang = lang

    def __getattr__(self, name):  # cdp, set_screen, element: Chromium's own
        return getattr(self.chromium, name)

    def open(self, path):
        self.chromium.open(path)
        self.url = self.chromium.url

    def console(self):
        return self.chromium.console()

    def requests(self):
        return self.chromium.requests()

    def screenshot(self, clip=None):
        return self.chromium.screenshot(clip)

    def preload(self, script):
        self.chromium.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def quit(self):
        self.chromium.quit()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def posix_locale(lang):
    """WebKitGTK takes navigator.language from LANG: "ru-RU" as ru_RU.UTF-8."""
    return lang.replace("-", "_") + ".UTF-8"


class WebKit(SeleniumBrowser):
    """MiniBrowser under a private Xvfb with openbox; posix_lang, when given, is LANG exactly
    (None: from lang; "": no LANG at all)."""

    engine = "webkit"

    def __init__(self, lang="en-US", width=1280, height=1024, ratio=1, posix_lang=None, **_):
        from xsession import XSession
        if ratio != 1:
            raise EngineUnavailable("WebKitGTK's driver cannot set a device pixel ratio")
        self.lang = lang
        self.session = XSession(width=width, height=height + 200)
        self.session.__enter__()
        self.process = None
        try:
            env = dict(self.session.env)
            for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
                env.pop(name, None)
            env.pop("LANG", None)
            wanted = posix_locale(lang) if posix_lang is None else posix_lang
            if wanted:
                env["LANG"] = wanted
            self.driver = self._start(env)
            self.driver.set_window_rect(0, 0, width, height)
            self._fit_viewport(width, height)
        except BaseException:
            self.quit()
            raise

    def _start(self, env):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        failures = []
        for attempt in range(WEBKIT_SESSION_TRIES):
            port = free_port()
            self.process = subprocess.Popen(
                [WEBKIT_DRIVER, f"--port={port}", "--host=127.0.0.1"], env=env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            options = Options()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            started = {}

            def start():
                try:
                    started["driver"] = webdriver.Remote(
                        command_executor=f"http://127.0.0.1:{port}", options=options)
                except Exception as error:  # the driver is not listening yet, or it hung up
                    started["error"] = error

            deadline = time.monotonic() + WEBKIT_SESSION_WAIT
            while time.monotonic() < deadline and "driver" not in started:
                started.pop("error", None)
                thread = threading.Thread(target=start, daemon=True)
                thread.start()
                thread.join(max(deadline - time.monotonic(), 0.1))
                if thread.is_alive() or "driver" in started:
                    break
                time.sleep(0.2)
            if "driver" in started:
                return started["driver"]
            failures.append(f"attempt {attempt + 1}: " + (
                str(started.get("error")) if "error" in started
                else f"no session within {WEBKIT_SESSION_WAIT} s"))
            self._stop_driver()
        raise EngineUnavailable("WebKitWebDriver started no session: " + "; ".join(failures))

    def _fit_viewport(self, width, height):
        """The window grown by what its frame and the browser take, so that the page's own area
        is width x height."""
        self.driver.get("about:blank")
        inner = self.js("return [innerWidth, innerHeight]")
        if inner != [width, height]:
            self.driver.set_window_rect(0, 0, 2 * width - inner[0], 2 * height - inner[1])

    def screenshot(self, clip=None):
        # WebKitWebDriver takes the last frame it painted: first the page's latest changes.
        self.js(NEXT_FRAME)
        shot = PilImage.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        if clip:
            x, y, width, height = (round(v) for v in clip)
            shot = shot.crop((x, y, x + width, y + height))
        return shot

    def requests(self):
        """What the page fetched, as its Resource Timing entries tell it (the driver keeps no
        network log)."""
        try:
            return self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        except Exception:
            return []

    def _stop_driver(self):
        if self.process is not None and self.process.poll() is None:
            # The driver and the browsers it started are one process group of their own.
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self.process = None

    def quit(self):
        try:
            if getattr(self, "driver", None) is not None:
                try:
                    self.driver.quit()
                except Exception:
                    pass
                self.driver = None
            self._stop_driver()
        finally:
            self.session.__exit__(None, None, None)


# --- Firefox over WebDriver BiDi ------------------------------------------------------------------


def firefox_driver_modules():
    """The node_modules folder of the pinned puppeteer-core, installed the first time (by one test
    at a time; the others wait for it)."""
    folder = os.path.join(HERE, "firefox")
    with open(os.path.join(folder, "package-lock.json"), "rb") as lock:
        digest = hashlib.sha256(lock.read()).hexdigest()[:16]
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    home = os.path.join(cache, "energy-lessons")
    target = os.path.join(home, f"firefox-driver-{digest}")
    modules = os.path.join(target, "node_modules")
    if os.path.isdir(modules):
        return modules
    if shutil.which("npm") is None:
        raise EngineUnavailable("no npm to install Firefox's driver with (Debian's package npm)")
    os.makedirs(home, exist_ok=True)
    with open(os.path.join(home, f"firefox-driver-{digest}.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.isdir(modules):
            return modules
        work = tempfile.mkdtemp(prefix=f"firefox-driver-{digest}-", dir=home)
        try:
            for name in ("package.json", "package-lock.json"):
                shutil.copy(os.path.join(folder, name), work)
            done = subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund",
                                   "--loglevel=error"], cwd=work, capture_output=True, text=True,
                                  timeout=600)
            if done.returncode != 0:
                raise EngineUnavailable("npm ci of e2e/web/firefox/package-lock.json failed: "
                                        + done.stderr[-2000:])
            os.rename(work, target)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return modules


class Firefox(Browser):
    engine = "firefox"
    keys_press_buttons = False

    def __init__(self, lang="en-US", width=1280, height=1024, ratio=1, **_):
        from xsession import XSession
        self.lang = lang
        modules = firefox_driver_modules()
        self.bridge = None
        self.session = XSession(width=width + 200, height=height + 200)
        self.session.__enter__()
        self.profile_home = self.session.folder
        env = dict(self.session.env, NODE_PATH=modules, HOME=self.profile_home,
                   TMPDIR=self.profile_home, MOZ_ENABLE_WAYLAND="0")
        self.bridge = subprocess.Popen(
            ["node", os.path.join(HERE, "firefox", "bridge.js")], env=env,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            start_new_session=True)
        try:
            self._ask("launch", executable=FIREFOX, lang=lang, width=width, height=height,
                      ratio=ratio)
        except BaseException:
            self.quit()
            raise

    def _ask(self, op, **fields):
        self.bridge.stdin.write(json.dumps({"op": op, **fields}) + "\n")
        self.bridge.stdin.flush()
        line = self.bridge.stdout.readline()
        if not line:
            raise PageFailed(f"the Firefox bridge ended during {op}")
        answer = json.loads(line)
        if "error" in answer:
            raise PageFailed(f"Firefox: {op}: {answer['error']}")
        return answer["ok"]

    def get(self, url):
        self._ask("goto", url=url)

    def js(self, script, *args):
        return self._ask("eval", script=script, args=list(args))

    def click(self, element_id):
        self._ask("click", id=element_id)

    def keys(self, *names):
        self._ask("keys", keys=list(names))

    def type_text(self, text):
        self._ask("type", text=text)

    def screenshot(self, clip=None):
        fields = {}
        if clip:
            x, y, width, height = clip
            fields["clip"] = {"x": x, "y": y, "width": width, "height": height}
        data = self._ask("screenshot", **fields)
        return PilImage.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def console(self):
        return self._ask("console")

    def requests(self):
        return self._ask("requests")

    def preload(self, script):
        self._ask("preload", script=script)

    def windows(self):
        return self._ask("pages")

    def current_window(self):
        return self._current if hasattr(self, "_current") else self.windows()[0]

    def switch_to(self, handle):
        self._ask("switch", page=handle)
        self._current = handle

    def quit(self):
        try:
            if self.bridge is not None and self.bridge.poll() is None:
                try:
                    self._ask("close")
                except Exception:
                    pass
                self.bridge.stdin.close()
                try:
                    self.bridge.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    os.killpg(self.bridge.pid, signal.SIGKILL)
                    self.bridge.wait()
        finally:
            self.session.__exit__(None, None, None)


def open_browser(engine, lang="en-US", **options):
    """A fresh private browser of that engine: width, height, ratio; mobile (Chromium);
    posix_lang (WebKitGTK's LANG)."""
    kind = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[engine]
    return kind(lang=lang, **options)
