# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium, for the browser tests and the speed page.

Serves the built site from a thread on 127.0.0.1 (a free port) and drives the
distribution's Chromium through chromium-driver. A browser that cannot start is an
error the caller reports: nothing here passes quietly without one.
"""

import functools
import http.server
import os
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = os.environ.get("HC11_WEB_SITE", os.path.join(ROOT, "build-web", "site"))
# How the page suspends the core for a wait: "engine" where the browser can (Chromium),
# "asyncify" for the build that every browser runs.
SUSPEND = os.environ.get("HC11_WEB_SUSPEND", "engine")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Site:
    """The static site on a loopback port, for as long as the object lives."""

    def __init__(self, folder=SITE):
        if not os.path.exists(os.path.join(folder, "index.html")):
            raise RuntimeError(f"no site in {folder}: build it with 'bash tools/web.sh build'")
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, page="index.html", suspend=SUSPEND):
        query = "" if suspend == "engine" else f"?suspend={suspend}"
        return f"http://127.0.0.1:{self.server.server_address[1]}/{page}{query}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def start_browser(width=1280, height=900):
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("CHROMIUM", "/usr/bin/chromium")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--window-size={width},{height}", "--disable-background-timer-throttling",
                     "--disable-renderer-backgrounding"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver"))
    return webdriver.Chrome(service=service, options=options)


class Page:
    """The simulator's page: its controls by name, its events, and waits for the core."""

    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)
        # Ready, or showing the start-up notice the window's Load event waits for.
        self.wait_for("return window.hc11 && (window.hc11.ready || document.getElementById('dialog').open)",
                      timeout=30)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    # Generous: CI runs the browser beside the whole suite, and a wait ends when its condition holds.
    def wait_for(self, script, timeout=30, *args):
        from selenium.webdriver.support.ui import WebDriverWait
        return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda d: d.execute_script(script, *args))

    def idle(self, timeout=30):
        """Waits until the core has taken every event; False while a dialog holds it."""
        self.driver.set_script_timeout(timeout)
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const check = () => { if (window.hc11.dialogs.open) done(false); };"
            "const timer = setInterval(check, 10);"
            "window.hc11.whenIdle().then(() => { clearInterval(timer); done(true); });")

    def element(self, name, role="main"):
        found = self.js("const v = window.hc11.views.find(arguments[0], arguments[1]); return v && v.element;",
                        name, role)
        if found is None:
            raise LookupError(f"no control {name} on the {role} window")
        return found

    def state(self, name, role="main"):
        """What the control shows: text, caption, value, visibility."""
        return self.js("""
            const v = window.hc11.views.find(arguments[0], arguments[1]);
            if (!v) return null;
            const e = v.element;
            return {visible: e ? !e.hidden && !!e.offsetParent || e.tagName === 'SECTION' && !e.hidden : v.visible,
                    text: e && 'value' in e ? e.value : (e ? e.textContent : ''),
                    caption: v.caption ?? null,
                    checked: v.input ? v.input.checked : null,
                    index: v.index ?? null};""", name, role)

    def text(self, name, role="main"):
        return self.state(name, role)["text"]

    def items(self, name, role="main"):
        return self.js("""const v = window.hc11.views.find(arguments[0], arguments[1]);
            return [...v.element.children].map(e => e.textContent.replace(/\\u00a0/g, ''));""", name, role)

    def click(self, name, role="main"):
        self.element(name, role).click()

    def menu(self, *names):
        """Chooses a menu item by clicking its way through the menus it is in."""
        for name in names:
            self.js("""const v = window.hc11.views.find(arguments[0], 'main');
                       v.element.dispatchEvent(new MouseEvent('click', {bubbles: true}));""", name)

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, *modifiers_and_key):
        """Presses the modifiers, the last key with them held, and lets them go."""
        from selenium.webdriver.common.action_chains import ActionChains
        *modifiers, key = modifiers_and_key
        chain = ActionChains(self.driver)
        for modifier in modifiers:
            chain.key_down(modifier)
        chain.send_keys(key)
        for modifier in reversed(modifiers):
            chain.key_up(modifier)
        chain.perform()

    def dialog(self):
        """The open box: its title, text and buttons; None when none is open."""
        return self.js("""const d = document.getElementById('dialog');
            if (!d.open) return null;
            return {title: d.querySelector('.title-bar').textContent,
                    text: (d.querySelector('.message-text') || d.querySelector('.prompt') || {}).textContent || '',
                    buttons: [...d.querySelectorAll('.buttons button')].map(b => b.textContent),
                    icon: (d.querySelector('.icon') || {}).className || ''};""")

    def wait_dialog(self, timeout=30):
        return self.wait_for("return document.getElementById('dialog').open", timeout)

    def answer(self, button, text=None):
        """Answers the open box with the button of that caption, after typing `text`."""
        self.wait_dialog()
        if text is not None:
            field = self.driver.find_element(By.CSS_SELECTOR, "#dialog input[type=text]")
            field.clear()
            field.send_keys(text)
        for b in self.driver.find_elements(By.CSS_SELECTOR, "#dialog .buttons button"):
            if b.text == button:
                b.click()
                return
        raise LookupError(f"no button {button} in {self.dialog()}")

    def console(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]
