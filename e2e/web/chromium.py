"""A private headless Chromium driven through selenium and the DevTools protocol, for the tests of
the lesson pages: Debian's chromium and chromium-driver, a fresh profile each time, the network
switched off, every request the page makes logged, and an exact viewport and device pixel ratio.
"""

import base64
import io
import json
import os
import shutil
import tempfile
import time

from PIL import Image as PilImage
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
READY_WAIT = 20  # seconds for a page to show its form, on a busy machine
# The page's state ("form" once shown, "needs" when it cannot start); "" while a navigation has
# not yet made the new document's root element, which a reload passes through.
READY_STATE = ("const root = document.documentElement;"
               " return (root && root.dataset.ready) || ''")


class PageFailed(RuntimeError):
    pass


def wait_for_state(page, state, failed):
    """Waits until the page (anything with js and console) shows state; raises failed, naming
    the state and the console, after READY_WAIT seconds."""
    deadline = time.monotonic() + READY_WAIT
    while time.monotonic() < deadline:
        if page.js(READY_STATE) == state:
            return
        time.sleep(0.02)
    raise failed(f"the page did not show its {state} within {READY_WAIT} s; console: "
                 f"{page.console()}")


class Browser:
    def __init__(self, lang="en-US", width=1280, height=1024, ratio=1, mobile=False, flags=()):
        self.profile = tempfile.mkdtemp(prefix="lesson-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--disable-extensions",
                     f"--user-data-dir={self.profile}", f"--lang={lang}",
                     f"--accept-lang={lang}", *flags):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
        # --lang alone does not reach navigator.language in a headless Chromium; the profile's
        # accepted languages do.
        options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.lang = lang
        try:
            self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.cdp("Network.enable", {})
        self.cdp("Network.emulateNetworkConditions",
                 {"offline": True, "latency": 0, "downloadThroughput": -1,
                  "uploadThroughput": -1})
        self.set_screen(width, height, ratio, mobile)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def set_screen(self, width, height, ratio=1, mobile=False):
        """The viewport exactly (--window-size does not give it under --headless=new)."""
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": ratio,
                  "mobile": mobile, "screenWidth": width, "screenHeight": height})
        if mobile:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def open(self, path):
        self.url = "file://" + os.path.abspath(path)
        self.requests()  # what the browser's own new tab asked for before
        self.driver.get(self.url)
        self.wait_ready()

    def wait_ready(self, state="form"):
        wait_for_state(self, state, PageFailed)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, element_id):
        return self.driver.find_element("id", element_id)

    def console(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def requests(self):
        """Every URL asked for since the last call, from the DevTools network log, but for the
        browser's own pages (chrome://) that a page of its own asked for, such as a new tab
        still loading its parts."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") != "Network.requestWillBeSent":
                continue
            params = message["params"]
            url = params["request"]["url"]
            if url.startswith("chrome://") and params.get("documentURL", "").startswith("chrome"):
                continue
            urls.append(url)
        return urls

    def screenshot(self, clip=None):
        """The page's pixels as PIL RGB, in device pixels; clip is (x, y, width, height) in CSS
        pixels."""
        params = {"format": "png", "captureBeyondViewport": False}
        if clip:
            x, y, width, height = clip
            params["clip"] = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        shot = self.cdp("Page.captureScreenshot", params)
        return PilImage.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()
