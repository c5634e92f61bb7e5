# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The built page in Debian's headless Chromium, driven through chromium-driver: real key and
mouse input (WebDriver actions, which reach the page as trusted events), the accessibility tree
through the DevTools protocol. Nothing is downloaded: the browser and its driver are given."""

import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

# The tables' key names as WebDriver keys; Keys.ENTER is the keypad's Enter.
KEYS = {"tab": Keys.TAB, "space": " ", "return": Keys.RETURN, "kp_enter": Keys.ENTER,
        "escape": Keys.ESCAPE, "backspace": Keys.BACKSPACE, "up": Keys.ARROW_UP,
        "down": Keys.ARROW_DOWN, "page_up": Keys.PAGE_UP, "page_down": Keys.PAGE_DOWN}
MODIFIERS = {"shift": Keys.SHIFT, "ctrl": Keys.CONTROL, "alt": Keys.ALT}

# Counts the beeps (each starts one oscillator) and the command's runs (each writes StaticPMul
# anew, even with the same text), from before the page's own script runs.
INSTRUMENT = """
window.qx917Beeps = 0;
const start = OscillatorNode.prototype.start;
OscillatorNode.prototype.start = function (...args) {
  window.qx917Beeps += 1;
  return start.apply(this, args);
};
window.qx917Commands = 0;
"""
WATCH_COMMANDS = """
const field = document.getElementById("StaticPMul");
new MutationObserver((records) => {
  if (records.some((r) => r.type === "childList")) window.qx917Commands += 1;
}).observe(field, {childList: true});
"""


class PageSession:
    """One browser with the page loaded from file://."""

    def __init__(self, page, scale=1, lang=None, window=(800, 500)):
        options = Options()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         f"--window-size={window[0]},{window[1]}",
                         f"--force-device-scale-factor={scale}",
                         "--autoplay-policy=no-user-gesture-required",
                         "--disable-features=Translate"):
            options.add_argument(argument)
        if lang:
            options.add_argument(f"--lang={lang}")
            options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        self.url = "file://" + page
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": INSTRUMENT})
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def open(self, fragment=""):
        """Loads the page afresh and waits until the window is drawn."""
        self.driver.get("about:blank")
        self.driver.get(self.url + fragment)
        self.wait_for("document.documentElement.dataset.ready === '1'")
        self.js(WATCH_COMMANDS)

    def close(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, condition, timeout=20.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.js("return " + condition):
                return True
            time.sleep(0.05)
        raise TimeoutError(f"not within {timeout} s: {condition}")

    def settle(self):
        """Lets the page handle what is queued (two animation frames)."""
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()));")

    def element(self, component_id):
        return self.driver.find_element("id", component_id)

    def text(self, component_id):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return e.tagName === 'INPUT' ? e.value : e.textContent;", component_id)

    def results(self):
        return " ".join(self.text(i) for i in ("StaticPMul", "StaticPDiv", "StaticQIdeal",
                                              "StaticQBest"))

    def focus(self):
        return self.js("const e = document.activeElement; return e && e.id ? e.id : "
                       "(e ? e.tagName : '')")

    def beeps(self):
        return self.js("return window.qx917Beeps")

    def commands(self):
        return self.js("return window.qx917Commands")

    def selection(self, component_id):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return [e.selectionStart, e.selectionEnd];", component_id)

    # ---- real input

    def actions(self):
        return ActionChains(self.driver, duration=0)

    def keys(self, name):
        """One key from the tables, with its modifiers: "shift+return", "alt+C", "7"."""
        *mods, key = name.split("+")
        chain = self.actions()
        for mod in mods:
            chain.key_down(MODIFIERS[mod])
        if key == "C" and "alt" in mods:  # Alt+Shift+C
            chain.key_down(Keys.SHIFT).send_keys("c").key_up(Keys.SHIFT)
        else:
            chain.send_keys(KEYS.get(key, key))
        for mod in reversed(mods):
            chain.key_up(MODIFIERS[mod])
        chain.perform()

    def type(self, text):
        for ch in text:
            self.actions().send_keys(ch).perform()

    def click(self, component_id, x=None, y=None, button="left"):
        """A press and release at (x, y) from the element's top left, its centre by default."""
        element = self.element(component_id)
        rect = self.rect(component_id)
        dx = (rect["width"] / 2 if x is None else x) - rect["width"] / 2
        dy = (rect["height"] / 2 if y is None else y) - rect["height"] / 2
        chain = self.actions().move_to_element_with_offset(element, int(dx), int(dy))
        if button == "right":
            chain.context_click()
        else:
            chain.click()
        chain.perform()

    def rect(self, component_id):
        """The element's rectangle in CSS pixels, relative to the window's client area."""
        return self.js("""
            const c = document.getElementById("FormMain").getBoundingClientRect();
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return {left: r.left - c.left, top: r.top - c.top, width: r.width,
                    height: r.height};""", component_id)

    def arrow_click(self, field_id, arrow):
        """A press and release on the middle of a field's up or down arrow button."""
        arrows = self.driver.find_element("css selector", f"#{field_id} + .arrows .{arrow}")
        self.actions().move_to_element(arrows).click().perform()

    # ---- the accessibility tree

    def ax_nodes(self):
        return self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
