// Debian's firefox-esr driven over WebDriver BiDi with puppeteer-core, for the pages' tests in
// python (e2e/web/engines.py): one JSON request a line on stdin, one JSON answer a line on
// stdout ({"ok": value} or {"error": text}), in order. The requests are the few the tests need:
//
//   {"op": "launch", "executable": PATH, "lang": "ru-RU", "width": W, "height": H, "ratio": R}
//   {"op": "goto", "url": URL}                 {"op": "eval", "script": BODY, "args": [...]}
//   {"op": "click", "id": ID}                  {"op": "keys", "keys": ["Tab", "SelectAll"]}
//   {"op": "type", "text": TEXT}               {"op": "screenshot", "clip": {x, y, width, height}}
//   {"op": "console"}  {"op": "requests"}      {"op": "pages"}  {"op": "switch", "page": N}
//   {"op": "preload", "script": SOURCE}        {"op": "close"}
//
// BODY is a function body that reads its arguments as arguments[0], ... (as selenium's
// execute_script does); its value is awaited when it is a promise.
"use strict";
const readline = require("readline");
const puppeteer = require("puppeteer-core");

let browser = null;
let page = null;
const pageNumbers = new Map();  // each page the browser opened, by the number the tests see
let nextNumber = 0;
const consoleLines = [];
const requested = [];

function watch(watched) {
  if (pageNumbers.has(watched)) return;
  pageNumbers.set(watched, nextNumber++);
  watched.on("console", (message) => consoleLines.push(`${message.type()}: ${message.text()}`));
  watched.on("pageerror", (error) => consoleLines.push(`pageerror: ${error.message}`));
  watched.on("request", (request) => requested.push(request.url()));
}

async function openPages() {
  const pages = await browser.pages();
  pages.forEach(watch);
  return pages;
}

// Return is the main keyboard's key (WebDriver's \uE006); puppeteer's "Enter" is the keypad's
// (\uE007), which Firefox does not take for a button's press.
const KEYS = {Tab: "Tab", Enter: "\uE006", Space: " ", Escape: "Escape", Delete: "Delete"};

const handlers = {
  async launch(request) {
    browser = await puppeteer.launch({
      browser: "firefox",
      executablePath: request.executable,
      // Shown, on the X server the tests start for it: a headless window never has the focus,
      // and a page without it takes keys but presses no button with them.
      headless: false,
      extraPrefsFirefox: {
        "intl.accept_languages": request.lang,
        // No network: every request beyond the machine goes to a proxy that is not there.
        "network.proxy.type": 1,
        "network.proxy.http": "127.0.0.1",
        "network.proxy.http_port": 9,
        "network.proxy.ssl": "127.0.0.1",
        "network.proxy.ssl_port": 9,
        "network.proxy.no_proxies_on": "",
        "network.proxy.allow_hijacking_localhost": true,
      },
    });
    browser.on("targetcreated", () => openPages().catch(() => {}));
    page = (await openPages())[0];
    await page.setViewport({width: request.width, height: request.height,
                            deviceScaleFactor: request.ratio});
    return true;
  },
  async goto(request) {
    await page.goto(request.url);
    return true;
  },
  async preload(request) {
    await page.evaluateOnNewDocument(request.script);
    return true;
  },
  async eval(request) {
    // An expression, not a function built inside the page: the page's own rules for scripts
    // (its Content-Security-Policy) stay as they are.
    return await page.evaluate(
        `(function () { ${request.script}\n}).apply(null, ${JSON.stringify(request.args)})`);
  },
  async click(request) {
    const element = await page.evaluateHandle((id) => document.getElementById(id), request.id);
    const found = element.asElement();
    if (!found) throw new Error(`no element ${request.id}`);
    await found.click();
    await element.dispose();
    return true;
  },
  async keys(request) {
    for (const key of request.keys) {
      if (key === "SelectAll") {
        await page.keyboard.down("Control");
        await page.keyboard.press("a");
        await page.keyboard.up("Control");
      } else if (key in KEYS) {
        await page.keyboard.press(KEYS[key]);
      } else {
        throw new Error(`no key ${key}`);
      }
    }
    return true;
  },
  async type(request) {
    await page.keyboard.type(request.text);
    return true;
  },
  async screenshot(request) {
    const options = {encoding: "base64", type: "png"};
    if (request.clip) options.clip = request.clip;
    return await page.screenshot(options);
  },
  async console() {
    return consoleLines.splice(0);
  },
  async requests() {
    return requested.splice(0);
  },
  async pages() {
    return (await openPages()).map((open) => pageNumbers.get(open));
  },
  async switch(request) {
    const found = (await openPages()).find((open) => pageNumbers.get(open) === request.page);
    if (!found) throw new Error(`no page ${request.page}`);
    page = found;
    return true;
  },
  async close() {
    if (browser) await browser.close();
    browser = null;
    return true;
  },
};

const lines = readline.createInterface({input: process.stdin});
let queue = Promise.resolve();
lines.on("line", (line) => {
  queue = queue.then(async () => {
    let answer;
    try {
      const request = JSON.parse(line);
      const handler = handlers[request.op];
      if (!handler) throw new Error(`no request ${request.op}`);
      const value = await handler(request);
      answer = {ok: value === undefined ? null : value};
    } catch (error) {
      answer = {error: String(error && error.stack || error)};
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
  });
});
lines.on("close", () => {
  queue.then(() => (browser ? browser.close() : null)).finally(() => process.exit(0));
});
