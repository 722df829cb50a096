# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser front end in headless Chromium: the page does what the desktop window does.

Run by ctest (web_page) over the site in build-web/site, with test_page_tools.
"""

import json
import os
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser
from pagetest import DATA, PageTest, setUpModule, tearDownModule  # noqa: F401 (the module's set-up)


class StartAndFirstProgram(PageTest):
    def test_start_state(self):
        self.assertEqual(self.driver.title, "68HC11 CPU")
        self.assertFalse(self.page.state("InstructionList")["visible"])
        for name, caption in (("mnuInstrnListShow", "&Show"), ("mnuInstrnListWrite", "Don't write instructions")):
            self.assertEqual(self.page.js("return window.hc11.views.find(arguments[0]).caption", name), caption)
        for option in ("Option1(0)", "Option2(0)", "Option3(0)"):
            self.assertTrue(self.page.state(option)["checked"], option)
        self.assertEqual(self.page.text("Text5"), "This is it")

    def test_hints_follow_the_mouse(self):
        from selenium.webdriver.common.action_chains import ActionChains
        cases = (("Frame1", "Select an accumulator to operate upon"),
                 ("Frame2", "Select an operand addressing mode."),
                 ("Text6", "Signed and Unsigned branching conditions"))
        for name, hint in cases:
            with self.subTest(control=name):
                element = self.page.element(name)
                ActionChains(self.driver).move_to_element_with_offset(element, 2 - element.size["width"] // 2,
                                                                 2 - element.size["height"] // 2).perform()
                self.page.idle()
                self.assertEqual(self.page.text("Text5"), hint)
        # Bare background clears the box.
        surface = self.driver.find_element(By.ID, "main-surface")
        ActionChains(self.driver).move_to_element_with_offset(surface, surface.size["width"] // 2 - 5,
                                                         surface.size["height"] // 2 - 40).perform()
        self.page.idle()
        self.assertEqual(self.page.text("Text5"), "")

    def test_first_program_lights_bits_6_and_0(self):
        self.enter("Command2(0)", "$41")  # ldaa, immediate
        self.assertEqual(self.register("A"), "41")
        self.page.click("Option2(2)")  # EXT
        self.page.click("Command2(1)")  # staa
        self.page.wait_dialog()
        self.assertIn("extended address", self.page.dialog()["text"])
        self.page.answer("OK", "$1F3")
        self.page.idle()

        self.page.keys(Keys.F3)
        self.page.idle()
        self.assertTrue(self.page.state("InstructionList")["visible"])
        self.assertEqual(self.page.js("return window.hc11.views.find('mnuInstrnListShow').caption"), "&Hide")
        lines = [line.split() for line in self.page.items("InstructionList")]
        self.assertEqual([line[:2] for line in lines], [["LDAA", "#$41"], ["STAA", "$01f3"]])

        self.page.keys(Keys.F8)
        self.page.wait_dialog(15)
        self.assertEqual(self.page.dialog(), {"title": "Simulation", "text": "Done", "buttons": ["OK", "Cancel"],
                                              "icon": "icon exclamation"})
        self.page.answer("OK")
        self.page.idle()
        self.assertEqual(self.register("A"), "41")

        self.page.keys(Keys.F2)
        self.page.idle()
        self.assertTrue(self.page.js("return !document.querySelector('section[data-role=leds]').hidden"))
        lamps = self.lamps()
        # Picture1(7 - n) shows bit n: bits 6 and 0 lit, the others dark.
        lit = {index for index, colour in enumerate(lamps) if colour == "rgb(128, 0, 0)"}
        self.assertEqual(lit, {1, 7})
        self.assertEqual({lamps[i] for i in range(8) if i not in lit}, {"rgb(192, 192, 192)"})

        # F3 again hides the list.
        self.driver.find_element(By.ID, "main-surface").click()
        self.page.keys(Keys.F3)
        self.page.idle()
        self.assertFalse(self.page.state("InstructionList")["visible"])

    def test_a_settings_item_carries_its_check_mark_and_the_title_its_note(self):
        def item(name):
            return self.page.js("""const e = window.hc11.views.find(arguments[0]).element;
                const mark = e.querySelector(':scope > .check');
                return {checked: e.getAttribute('aria-checked'), mark: mark.textContent,
                        column: getComputedStyle(mark).display !== 'none'};""", name)
        self.assertEqual(item("mnuNotesRealFlags"), {"checked": "false", "mark": "", "column": True})
        # The Notes list keeps the marks' column for all its items; a list without a setting has none.
        self.assertTrue(item("mnuNotesMarkChanges")["column"])
        self.assertEqual(item("mnuFileOpenNew"), {"checked": None, "mark": "", "column": False})
        # Of a pair that swaps by visibility only the visible one is drawn.
        drawn = "return getComputedStyle(window.hc11.views.find(arguments[0]).element).display !== 'none'"
        self.assertEqual([self.page.js(drawn, name) for name in ("mnuNotesMarkChanges", "mnuNotesPlainChanges")],
                         [True, False])
        for on, title, status in ((True, "68HC11 CPU  [Real CPU flags]", "Real CPU flags: on"),
                                  (False, "68HC11 CPU", "Real CPU flags: off")):
            with self.subTest(real_flags=on):
                self.page.menu("mnuNotes", "mnuNotesRealFlags")
                self.assertTrue(self.page.idle())
                self.assertEqual(item("mnuNotesRealFlags"),
                                 {"checked": str(on).lower(), "mark": "\u2713" if on else "", "column": True})
                # The tab's title reads with its spaces run together, as a browser's title does.
                self.assertEqual(self.driver.title, " ".join(title.split()))
                self.assertEqual(self.page.js("return document.getElementById('main-caption').textContent"), title)
                self.assertEqual(self.page.js("return getComputedStyle(document.getElementById('main-caption'))"
                                              ".whiteSpace"), "pre")
                self.assertEqual(self.page.text("Text5"), status)

    def test_closing_the_tab_asks_only_with_the_program_modified(self):
        leave_asked = "return !window.dispatchEvent(new Event('beforeunload', {cancelable: true}))"
        self.assertFalse(self.page.js(leave_asked))
        self.enter("Command2(0)", "$41")  # a line entered: the program is modified
        self.assertTrue(self.page.js(leave_asked))

    def test_menus_from_the_keyboard(self):
        open_menus = "return [...document.querySelectorAll('.menu-item.open')].map(e => e.dataset.name)"
        highlighted = "return document.querySelector('.menu-item.active')?.dataset.name ?? null"
        keypad_shown = "return !!document.querySelector('section[data-role=keypad]:not([hidden])')"
        self.page.chord(Keys.ALT, "k")
        self.assertEqual(self.page.js(open_menus), ["mnuKP"])
        self.assertEqual(self.page.js(highlighted), "mnuKPShow")
        # Up from the first item goes round to the last; Down comes back.
        self.page.keys(Keys.ARROW_UP)
        self.assertNotEqual(self.page.js(highlighted), "mnuKPShow")
        self.page.keys(Keys.ARROW_DOWN)
        self.assertEqual(self.page.js(highlighted), "mnuKPShow")
        # Left and Right move along the bar, round at its ends.
        self.page.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.page.js(open_menus), ["mnuRun"])
        self.assertEqual(self.page.js(highlighted), "mnuRunFrmStrt")
        self.page.keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        self.assertEqual(self.page.js(open_menus), ["mnuFile"])
        self.page.keys(Keys.ESCAPE)
        self.assertEqual(self.page.js(open_menus), [])
        self.page.idle()
        self.assertFalse(self.page.js(keypad_shown))
        # Enter chooses the highlighted item.
        self.page.chord(Keys.ALT, "k")
        self.page.keys(Keys.ENTER)
        self.page.idle()
        self.assertEqual(self.page.js(open_menus), [])
        self.assertTrue(self.page.js(keypad_shown))
        # A letter two items share highlights each in turn and chooses neither.
        self.page.chord(Keys.ALT, "r")
        for expected in ("mnuRunFrmStart", "mnuRunTrace", "mnuRunFrmStart"):
            self.page.keys("t")
            self.assertEqual(self.page.js(highlighted), expected)
        self.assertEqual(self.page.js(open_menus), ["mnuRun"])
        self.page.keys("t", Keys.ENTER)
        self.page.idle()
        self.assertTrue(self.page.js("return !document.querySelector('section[data-role=trace]').hidden"))

    def test_input_and_question_boxes(self):
        self.page.keys(Keys.F6)  # Animation: asks for the delay
        self.page.wait_dialog()
        box = self.page.dialog()
        self.assertEqual((box["title"], box["buttons"]), ("Animation in 1/10 Secs", ["OK", "Cancel"]))
        self.assertEqual(self.page.js("return document.querySelector('#dialog input').value"), " 0")
        self.page.answer("Cancel")
        self.assertTrue(self.page.idle())

        self.enter("Command2(0)", "7")
        self.page.menu("mnuFile", "mnuFileExit")
        self.page.wait_dialog()
        box = self.page.dialog()
        self.assertEqual((box["title"], box["text"], box["buttons"], box["icon"]),
                         ("Modified file", "Save before exit?", ["Yes", "No", "Cancel"], "icon question"))
        self.page.answer("Cancel")
        self.assertTrue(self.page.idle())
        self.assertFalse(self.page.js("return window.hc11.core.ended"))
        self.assertEqual(self.register("A"), "07")


class Files(PageTest):
    def hc11run(self, path):
        result = subprocess.run([os.environ.get("HC11RUN", os.path.join(browser.ROOT, "build", "batch", "hc11run")),
                                 "--seed", "1", path], capture_output=True, text=True, check=True)
        return json.loads(result.stdout)

    def test_program_file_runs_with_hc11runs_registers(self):
        path = os.path.join(DATA, "count_loop.a11")
        expected = self.hc11run(path)
        registers = expected["registers"] if "registers" in expected else expected["files"][0]["registers"]
        self.open_file(path)
        # The window caption names the file as the user picked it, without the page's folder.
        self.assertEqual(self.driver.title, "count_loop.a11")
        untouched = {name: self.register(name) for name in ("X", "Y", "SP")}
        self.page.keys(Keys.F8)
        self.page.wait_dialog(15)
        self.page.answer("OK")
        self.page.idle()
        # What the program sets is what hc11run gives; what it leaves alone stays as it was.
        for name in ("A", "B", "D", "CCR"):
            with self.subTest(register=name):
                self.assertEqual(int(self.register(name), 16), registers[name] & 0xFFFF)
        self.assertEqual(int(self.register("PC"), 16), registers["PC"])
        self.assertEqual({name: self.register(name) for name in untouched}, untouched)

    def saved_in_browser(self, source, name):
        self.open_file(source)
        downloads = self.saved_as(name)
        self.assertEqual(list(downloads), [name])
        return downloads[name]

    def saved_by_desktop(self, source, name):
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, name)
            reference = os.environ.get("HC11_SAVE_REFERENCE",
                                       os.path.join(browser.ROOT, "build", "tests", "web_save_reference"))
            subprocess.run([reference, source, out], check=True)
            with open(out, "rb") as saved:
                return saved.read()

    def test_save_is_byte_for_byte_the_desktops(self):
        cases = (("count_loop.a11", "copy.a11"), ("count_loop.asm", "copy.asm"), ("boards.a11", "boards-copy.a11"))
        for source, name in cases:
            with self.subTest(source=source, saved_as=name):
                path = os.path.join(DATA, source)
                browser_bytes = self.saved_in_browser(path, name)
                self.assertEqual(browser_bytes, self.saved_by_desktop(path, name))
                self.assertIn(b"\r\n", browser_bytes)

    def test_print_hands_the_listing_to_the_print_dialog(self):
        self.open_file(os.path.join(DATA, "count_loop.a11"))
        self.page.js("window.print = () => { window.printed = (window.printed || 0) + 1; }")
        self.page.menu("mnuFile", "mnuFilePrint")
        self.page.idle()
        self.page.wait_for("return window.printed === 1")
        job = self.page.js("return window.hc11.printer.lastJob")
        self.assertEqual((job["fontName"], job["fontSize"]), ("Courier New", 14))
        lines = [line for page in job["pages"] for line in page]
        self.assertTrue(any(line.startswith("       LDAA    #$00") for line in lines))
        self.assertTrue(all(len(line) <= 27 for line in lines))


class BoardsAndReport(PageTest):
    def test_a_keypad_key_reaches_the_port_a_program_reads(self):
        self.page.menu("mnuKP", "mnuKPShow")
        self.page.idle()
        self.assertTrue(self.page.js("return !document.querySelector('section[data-role=keypad]').hidden"))
        self.assertEqual(self.page.text("TxtInput(2)", "keypad"), "$0f")  # every row high
        self.page.click("keyb(1)", "keypad")  # key 1: row 0 follows its column, which is low
        self.page.idle()
        self.assertEqual(self.page.text("TxtInput(2)", "keypad"), "$0e")
        # A program reading the row port sees the key (the board out of the way; the key stays on).
        self.page.menu("mnuKP", "mnuKPHide")
        self.page.idle()
        self.page.click("Option2(2)")  # EXT
        self.page.click("Command2(0)")  # ldaa
        self.page.wait_dialog()
        self.page.answer("OK", "$1F2")
        self.page.idle()
        self.page.keys(Keys.F8)
        self.page.wait_dialog(15)
        self.page.answer("OK")
        self.page.idle()
        self.assertEqual(self.register("A"), "0e")

    def test_a_source_with_a_finding_shows_its_row_in_the_load_report(self):
        self.open_file(os.path.join(browser.ROOT, "tests", "data", "report", "unresolved.asm"))
        # The reading's own boxes come first, one for each name it could not find.
        boxes = []
        while self.page.dialog() is not None:
            boxes.append(self.page.dialog()["text"])
            self.page.answer("OK")
            self.page.idle()
        self.assertIn("Label Not found :AGAIN", boxes)
        self.assertTrue(self.page.js("return !document.querySelector('section[data-role=report]').hidden"))
        rows = self.page.items("List1", "report")
        wanted = ("LIMT is in no row of the equates table after the purges: the line takes 0 for it",
                  "AGAIN is in no row of the address label table after the purges: the line takes 0 for it")
        self.assertEqual(len(rows), len(wanted))
        for row, what in zip(rows, wanted):
            self.assertTrue(row.rstrip().endswith(what), row)


class Runs(PageTest):
    def a_changes(self):
        """Whether A shows a run's progress: several values within a short while."""
        seen = set()
        for _ in range(40):
            seen.add(self.register("A"))
            time.sleep(0.02)
        return len(seen) > 2

    def test_a_box_in_the_middle_of_a_line_waits_and_the_run_goes_on(self):
        # A program file's lines are read as they are, so IDIV by X = 0 waits for the run.
        lines = ("   ", "===", "   ", "===", "       LDX     #$0000        36   0    4   -1 ",
                 "       IDIV                  79  -1   -1   -1 ", "       LDAA    #$41          0    0    0   -1 ",
                 "****STOP******")
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "divide.a11")
            with open(program, "wb") as out:
                out.write("".join(line + "\r\n" for line in lines).encode("ascii"))
            self.open_file(program)
        self.page.keys(Keys.F8)
        self.page.wait_dialog(15)
        self.assertEqual(self.page.dialog(), {"title": "Divide by zero error.",
                                              "text": "IDIV: IX=0  Skipping instruction.",
                                              "buttons": ["OK"], "icon": "icon stop"})
        self.assertFalse(self.page.js("return window.hc11.core.idle"))
        self.page.answer("OK")
        self.page.wait_dialog(15)
        self.assertEqual(self.page.dialog()["text"], "Done")
        self.page.answer("OK")
        self.assertTrue(self.page.idle())
        self.assertEqual(self.register("A"), "41")

    def test_abort_asks_then_ends_a_long_free_run_at_once(self):
        self.open_file(os.path.join(DATA, "runaway.a11"))
        self.page.keys(Keys.F8)
        # The start of a run shows "Finished." for a second, then clears the box and runs.
        self.page.wait_for("return window.hc11.views.find('Text5').element.value === 'Finished.'", 10)
        self.page.wait_for("return window.hc11.views.find('Text5').element.value === ''", 10)
        self.assertTrue(self.a_changes())
        # (how Abort is chosen, the answer, whether the run goes on)
        for how, answer, goes_on in (("menu", "Cancel", True), ("shortcut", "OK", False)):
            with self.subTest(abort=how, answer=answer):
                self.assertIsNone(self.page.dialog())
                started = time.monotonic()
                if how == "menu":
                    self.page.menu("mnuRun", "mnuRunAbort")
                else:
                    self.page.chord(Keys.SHIFT, Keys.CONTROL, Keys.F8)
                self.page.wait_dialog(5)
                self.assertLess(time.monotonic() - started, 1.0)
                box = self.page.dialog()
                self.assertEqual((box["title"], box["text"], box["buttons"], box["icon"]),
                                 ("Abort", "Aborting Run", ["OK", "Cancel"], "icon stop"))
                self.page.answer(answer)
                self.assertEqual(self.a_changes(), goes_on)
        self.assertTrue(self.page.idle())
        self.assertIsNone(self.page.dialog())


if __name__ == "__main__":
    unittest.main()
