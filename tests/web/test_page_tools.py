# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's tools for a surprise, as the desktop window has them: the breakpoint gutter and
its side file, the changed values drawn navy and bold, Step Back, Undo and Redo of an entry
and their shortcuts, and the trace window.

Run by ctest (web_page) with test_page, over the site in build-web/site.
"""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import browser
from pagetest import DATA, PageTest, setUpModule, tearDownModule  # noqa: F401 (the module's set-up)

LIST = "InstructionList"
RED = "rgb(208, 0, 0)"
NAVY = "rgb(0, 0, 128)"
# count_loop.a11: the line of STAA $40, after the loop, counted from 0.
STORE_LINE = 7


class Tools(PageTest):
    def show_list(self):
        if not self.page.state(LIST)["visible"]:
            self.page.keys(Keys.F3)
            self.page.idle()
        self.assertTrue(self.page.state(LIST)["visible"])

    def dots(self):
        """The lines with a dot beside them, and the dots' colour and size."""
        return self.page.js("""const list = window.hc11.views.find(arguments[0]).element;
            const rows = [...list.children];
            const marked = rows.filter(r => getComputedStyle(r, '::before').content !== 'none');
            const look = marked.map(r => getComputedStyle(r, '::before'));
            return {lines: marked.map(r => rows.indexOf(r)),
                    colours: [...new Set(look.map(s => s.backgroundColor))],
                    widths: [...new Set(look.map(s => parseFloat(s.width)))]};""", LIST)

    def click_gutter(self, line):
        """A press in the gutter beside `line`, where it is drawn, however the page is scaled."""
        x, y = self.page.js("""const list = window.hc11.views.find(arguments[0]).element;
            const row = list.children[arguments[1]];
            const box = list.getBoundingClientRect(), r = row.getBoundingClientRect();
            return [box.left + (list.clientLeft + 4) * box.width / list.offsetWidth, r.top + r.height / 2];""",
                            LIST, line)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()
        self.page.idle()

    def run_to_end(self):
        self.page.keys(Keys.F8)
        self.page.wait_dialog(15)
        self.page.answer("OK")
        self.page.idle()

    def test_a_gutter_click_toggles_the_dot_and_the_run_stops_there(self):
        self.open_file(os.path.join(DATA, "count_loop.a11"))
        self.show_list()
        self.assertEqual(self.dots()["lines"], [])
        selected = self.page.state(LIST)["index"]
        # The page drawn at one and a half times its size: the gutter grows with it.
        self.page.js("document.getElementById('main-surface').style.transform = 'scale(1.5)';"
                     "document.getElementById('main-surface').style.transformOrigin = '0 0';")
        self.click_gutter(STORE_LINE)
        dots = self.dots()
        self.assertEqual(dots["lines"], [STORE_LINE])
        self.assertEqual(dots["colours"], [RED])
        self.assertEqual(dots["widths"], [7.0])  # 0.7 of the gutter's 10 units
        # The press in the gutter chooses no line.
        self.assertEqual(self.page.state(LIST)["index"], selected)

        self.page.keys(Keys.F8)
        self.page.wait_for("return window.hc11.views.find('Text5').element.value === 'Breakpoint at line 8'", 15)
        self.page.idle()
        self.assertEqual(self.register("A"), "05")
        self.assertEqual(self.register("B"), "00")

        self.click_gutter(STORE_LINE)
        self.assertEqual(self.dots()["lines"], [])

    def test_changed_values_are_navy_and_bold_in_the_boxes_and_the_ram_grid(self):
        def look(element):
            return self.page.js("const s = getComputedStyle(arguments[0]); return [s.color, s.fontWeight];", element)

        def marked_cells():
            return self.page.js("""const grid = document.querySelector('.kind-grid[data-name=Grid1]');
                return [...grid.querySelectorAll('td.marked')].map(td => {
                    const s = getComputedStyle(td); return [td.textContent, s.color, s.fontWeight]; });""")

        plain = look(self.page.element("Text2(0)"))
        self.page.menu("mnuNotes", "mnuNotesMarkChanges")
        self.page.idle()
        self.enter("Command2(0)", "$41")  # ldaa, immediate: A changes
        self.assertEqual(look(self.page.element("Text2(0)")), [NAVY, "700"])
        self.assertNotEqual(look(self.page.element("Text2(1)"))[0], NAVY)  # B stayed
        self.assertEqual(marked_cells(), [])

        self.page.click("Option2(2)")  # EXT
        self.page.click("Command2(1)")  # staa $0010: one RAM cell changes, A does not
        self.page.answer("OK", "$10")
        self.page.idle()
        self.assertEqual(marked_cells(), [["41", NAVY, "700"]])
        self.assertEqual(look(self.page.element("Text2(0)")), plain)

        # Off, nothing is drawn apart.
        self.page.menu("mnuNotes", "mnuNotesPlainChanges")
        self.page.idle()
        self.enter("Command2(0)", "$42")
        self.assertEqual(look(self.page.element("Text2(0)")), plain)
        self.assertEqual(marked_cells(), [])

    def test_shortcuts_undo_redo_step_back_and_toggle_breakpoint(self):
        # Whether the last Ctrl chord reached the page's default action (the browser's own).
        # Listening after the page's own listener, at the same place: it sees what that left.
        self.page.js("window.browserActed = null; document.addEventListener('keydown', e => {"
                     " if (e.ctrlKey && e.key.length === 1) window.browserActed = !e.defaultPrevented; }, true);")
        at_start = self.register("A")
        self.enter("Command2(0)", "$41")
        self.enter("Command2(0)", "$42")
        self.show_list()
        self.assertEqual(len(self.page.items(LIST)), 2)
        box = self.page.element("Text2(1)")
        box.click()  # the keyboard in a register box, where the browser would undo its typing
        self.page.idle()
        # (chord, lines after it, A after it)
        for chord, lines, a in (("z", 1, "41"), ("z", 0, at_start), ("y", 1, "41"), ("y", 2, "42")):
            with self.subTest(ctrl=chord, lines=lines):
                self.page.js("window.browserActed = null")
                self.page.chord(Keys.CONTROL, chord)
                self.page.idle()
                self.assertIs(self.page.js("return window.browserActed"), False)
                self.assertEqual(len(self.page.items(LIST)), lines)
                self.assertEqual(self.register("A"), a)

        # Ctrl+B on the selected line, twice.
        self.page.js("arguments[0].focus()", self.page.element(LIST))
        self.page.keys(Keys.HOME)
        self.page.idle()
        for expected in ([0], []):
            self.page.js("window.browserActed = null")
            self.page.chord(Keys.CONTROL, "b")
            self.page.idle()
            self.assertIs(self.page.js("return window.browserActed"), False)
            self.assertEqual(self.dots()["lines"], expected)

        # A run, then Step Back: the last line's load of A is undone.
        self.run_to_end()
        self.assertEqual(self.register("A"), "42")
        self.page.chord(Keys.CONTROL, Keys.SHIFT, Keys.F7)
        self.page.idle()
        self.assertEqual(self.register("A"), "41")
        self.assertEqual(self.page.state(LIST)["index"], 1)


class GridRows(PageTest):
    def test_the_ram_grid_keeps_the_rows_about_its_top_and_scrolls_to_any(self):
        grid = "window.hc11.views.find('Grid1')"
        shown = f"const g = {grid}; return [...g.body.rows].slice(1, 4).map(r => r.cells[0].textContent);"
        self.assertEqual(self.page.js(shown), ["0000", "0001", "0002"])
        # (where the scroll goes, the top row it shows then)
        for where, top_row in (("g.element.scrollHeight", "g.lastTop"), ("0", "1"), ("g.element.scrollHeight / 2", None)):
            with self.subTest(scroll_to=where):
                # The grid takes its scroll at the next scroll event; the core then sends its rows.
                self.driver.execute_async_script(f"""const done = arguments[arguments.length - 1], g = {grid};
                    const before = g.element.scrollTop;
                    g.element.addEventListener('scroll', () => requestAnimationFrame(() => done()), {{once: true}});
                    g.element.scrollTop = {where};
                    if (g.element.scrollTop === before) done();""")
                self.page.idle()
                self.page.wait_for(f"const g = {grid}; return g.kept[0] <= g.topRow && g.topRow < g.kept[1]")
                self.page.idle()
                top = self.page.js(f"return {grid}.topRow")
                # The rows in sight show their addresses: row r is address r - 1.
                self.assertEqual(self.page.js(shown), [f"{r - 1:04x}" for r in range(top, top + 3)])
                if top_row is not None:
                    self.assertEqual(top, self.page.js(f"const g = {grid}; return {top_row}"))
                # Far fewer rows than the grid's are kept, and none outside them.
                rows, kept, outside = self.page.js(f"""const g = {grid};
                    const outside = g.texts.filter((t, i) => t !== '' && Math.floor(i / g.cols) >= g.fixedRows &&
                                                   (Math.floor(i / g.cols) < g.kept[0] || Math.floor(i / g.cols) >= g.kept[1]));
                    return [g.rows, g.kept, outside.length];""")
                self.assertLess(kept[1] - kept[0], rows // 4)
                self.assertEqual(outside, 0)


class TraceWindow(PageTest):
    def rows(self):
        """The trace's rows from the top, as [line, instruction] texts."""
        return self.page.js("""const g = window.hc11.views.find('Grid1', 'trace');
            const rows = [];
            for (let r = g.fixedRows; r < g.rows; r++) rows.push([g.texts[r * g.cols], g.texts[r * g.cols + 1]]);
            return rows;""")

    def test_ctrl_t_opens_it_a_double_click_selects_the_line_and_it_exports_as_hc11run_traces(self):
        self.open_file(os.path.join(DATA, "count_loop.a11"))
        self.assertTrue(self.page.js("return window.hc11.views.find('mnuRunTrace').visible"))
        self.page.chord(Keys.CONTROL, "t")
        self.page.idle()
        self.assertTrue(self.page.js("return !document.querySelector('section[data-role=trace]').hidden"))
        self.assertEqual(self.page.text("Text1", "trace"), "10000")

        self.page.keys(Keys.F8)
        self.page.wait_dialog(15)
        self.page.answer("OK")
        self.page.idle()
        with open(os.path.join(DATA, "count_loop.a11.trace.jsonl"), encoding="utf-8") as golden:
            expected = [json.loads(line) for line in golden]
        rows = self.rows()
        self.assertEqual(len(rows), len(expected))
        self.assertEqual([int(line, 16) for line, _ in rows], [e["index"] for e in expected])

        # A double click on the row of the last DECB, in sight at the bottom, selects its line
        # in the main window.
        row = max(r for r, (line, _) in enumerate(rows, start=1) if int(line, 16) == 5)
        cell = self.page.js("""const g = window.hc11.views.find('Grid1', 'trace');
            return [...g.body.rows].find(tr => tr.cells[0].dataset.row === String(arguments[0])).cells[1];""", row)
        ActionChains(self.driver).double_click(cell).perform()
        self.page.idle()
        self.assertEqual(self.page.state(LIST)["index"], 5)

        # The export: the same lines as hc11run --trace writes, where the page's random
        # start-up registers do not come in.
        downloads = self.saved_as("count_loop.jsonl", lambda: self.page.click("Command2", "trace"))
        self.assertEqual(list(downloads), ["count_loop.jsonl"])
        got = [json.loads(line) for line in downloads["count_loop.jsonl"].decode("utf-8").splitlines()]
        self.assertEqual(len(got), len(expected))
        for line, want in zip(got, expected):
            with self.subTest(index=want["index"]):
                self.assertEqual(sorted(line), sorted(want))
                self.assertEqual((line["index"], line["text"], line["registers"]["PC"]),
                                 (want["index"], want["text"], want["registers"]["PC"]))
                if want["index"] >= 2:  # A and B loaded
                    self.assertEqual((line["registers"]["A"], line["registers"]["B"]),
                                     (want["registers"]["A"], want["registers"]["B"]))


class SideFile(PageTest):
    def desktop_saves(self, folder, name):
        """What the desktop writes for a Save As of `folder`/count_loop.a11 as `name`."""
        out = os.path.join(folder, "desktop", name)
        os.makedirs(os.path.dirname(out))
        reference = os.environ.get("HC11_SAVE_REFERENCE",
                                   os.path.join(browser.ROOT, "build", "tests", "web_save_reference"))
        subprocess.run([reference, os.path.join(folder, "count_loop.a11"), out], check=True)
        saved = {}
        for written in sorted(os.listdir(os.path.dirname(out))):
            with open(os.path.join(os.path.dirname(out), written), "rb") as f:
                saved[written] = f.read()
        return saved

    def test_open_with_the_side_file_and_save_it_beside_the_program(self):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "count_loop.a11")
            shutil.copy(os.path.join(DATA, "count_loop.a11"), program)
            with open(program + ".brk", "wb") as side:
                side.write(b"8\r\n5\r\n")
            # Picked together, in either order: the program opens with its breakpoints.
            self.open_file(program + ".brk", program)
            self.assertEqual(self.driver.title, "count_loop.a11")
            self.assertEqual(self.page.js("return window.hc11.views.find(arguments[0]).marks", "InstructionList"),
                             [4, 7])

            got = self.saved_as("copy.a11")
            self.assertEqual(got, self.desktop_saves(folder, "copy.a11"))
            self.assertEqual(got["copy.a11.brk"], b"5\r\n8\r\n")

            # The program picked again alone has no side file: the page keeps none from before.
            self.open_file(program)
            self.assertEqual(self.page.js("return window.hc11.views.find(arguments[0]).marks", "InstructionList"),
                             [])


if __name__ == "__main__":
    unittest.main()
