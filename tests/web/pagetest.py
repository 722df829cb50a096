# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page's test modules share: one headless Chromium for a module's tests, the page
loaded afresh for each test with its start-up notice answered, and the steps tests take.

A browser that cannot start fails every test of the module with the reason; no test passes
without the page.
"""

import os
import unittest

from selenium.webdriver.common.by import By

import browser

DATA = os.path.join(browser.ROOT, "tests", "data", "batch")
# Register boxes by register code, in hexadecimal.
HEX_BOX = {"A": "Text2(0)", "B": "Text2(1)", "D": "Text2(2)", "CCR": "Text2(3)",
           "X": "Text2(4)", "Y": "Text2(5)", "SP": "Text2(6)", "PC": "Text2(7)"}

SITE = None
DRIVER = None


def setUpModule():
    global SITE, DRIVER
    SITE = browser.Site()
    try:
        DRIVER = browser.start_browser()
    except Exception as error:  # the reason goes into every test's failure
        SITE.close()
        raise RuntimeError(f"headless Chromium did not start: {error}") from error


def tearDownModule():
    DRIVER.quit()
    SITE.close()


class PageTest(unittest.TestCase):
    @property
    def driver(self):
        return DRIVER

    def setUp(self):
        self.page = browser.Page(DRIVER, SITE.url())
        # Chromium suspends the core itself; the other build is taken only when asked, so a
        # loader that fell back quietly fails here.
        self.assertEqual(self.page.js("return window.hc11.core.suspension"), browser.SUSPEND)
        # The start-up notice comes first.
        self.page.wait_dialog()
        self.assertEqual(self.page.dialog()["title"], "Tabrin Version 2.5b")
        self.page.answer("OK")
        self.assertTrue(self.page.idle())

    def register(self, name):
        return self.page.text(HEX_BOX[name])

    def enter(self, button, answer):
        self.page.click(button)
        self.page.answer("OK", answer)
        self.assertTrue(self.page.idle())

    def open_file(self, *paths, menu_item="mnuFileOpenNew"):
        """Opens through the file picker, which takes several files at once."""
        self.page.menu("mnuFile", menu_item)
        self.page.wait_dialog()
        self.assertEqual(self.page.dialog()["title"], "Open")
        DRIVER.find_element(By.CSS_SELECTOR, "#dialog input[type=file]").send_keys("\n".join(paths))
        self.page.answer("Open")
        self.page.idle()

    def saved_as(self, name, start=None):
        """Answers the Save As box that `start` brings (File, Save As when none) with `name`;
        the downloads the save made, {name: bytes}."""
        before = len(self.page.js("return window.hc11.files.downloads"))
        if start is None:
            self.page.menu("mnuFile", "mnuFileSaveAs")
        else:
            start()
        self.page.wait_dialog()
        field = DRIVER.find_element(By.CSS_SELECTOR, "#dialog input.file-name")
        field.clear()
        field.send_keys(name)
        self.page.answer("Save")
        self.page.idle()
        return {d["name"]: bytes(d["bytes"]) for d in self.page.js("return window.hc11.files.downloads")[before:]}

    def lamps(self):
        return [self.page.js("return window.hc11.views.find(arguments[0], 'leds').element.style.backgroundColor",
                             f"Picture1({i})") for i in range(8)]
