# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A student's whole run of the web build in Firefox and in WebKitGTK (Safari's engine), each
windowed on an X display (run under xvfb-run) and driven by real mouse and key events through
WebDriver. The verdicts are read where a screen reader reads them: from the page's
accessibility elements.

Usage: test_web_engines.py ZIP_FOLDER   (the unpacked geometry-quiz-<version>-web folder)
"""

import os
import sys
import unittest

from tests.e2e.controls import FORM1, FORM2, FORM3
from tests.web.browser import Server, wait_until
from tests.web.engines import Firefox, WebKit
from tests.web.test_web_runs import GREEN, INDICATORS, MAGENTA, YELLOW, pixel, screen_shown

FOLDER = None

# The text of the visible screen's text box named `name`, as the page's accessibility tree
# holds it.
BOX_TEXT = """(() => {
    const root = document.getElementById("qt-shadow-container")?.shadowRoot;
    const boxes = root ? [...root.querySelectorAll("input[type=text]")] : [];
    const box = boxes.find(b => b.getAttribute("aria-label") === %s
                                && b.closest(".qt-window")?.style.display !== "none");
    return box ? box.value : null;
})()"""


class EngineRun:
    engine = None

    @classmethod
    def setUpClass(cls):
        cls.server = Server.for_class(cls, os.path.join(FOLDER, "site"))

    def setUp(self):
        # On two busy cores WebKitGTK's MiniBrowser has ended its automation session while the
        # page loaded ("Session terminated"): the browser gone, not the page. A new browser is
        # started once then; anything else fails at once.
        for attempt in range(2):
            self.browser = self.engine()
            self.addCleanup(self.browser.close)
            try:
                self.browser.open(self.server.url("index.html"))
                self.wait_for_screen(GREEN)
                break
            except RuntimeError as error:
                if attempt or "Session terminated" not in str(error):
                    raise
        # The page's first click gives it the keyboard focus; a student's first click does too.
        self.browser.click(760, 20)

    def wait_for_screen(self, colour):
        wait_until(lambda: screen_shown(self.browser, colour,
                                        lambda: pixel(self.browser.screenshot(), 760, 20)),
                   f"{self.browser.name}: the screen coloured {colour}", timeout=120)

    def choose(self, controls, name):
        self.browser.click(*controls[name])
        wait_until(lambda: sum(pixel(self.browser.screenshot(), *INDICATORS[name])) < 3 * 128,
                   f"{name} chosen", timeout=10)

    def verdict(self, expected):
        wait_until(lambda: self.browser.evaluate(BOX_TEXT % '"Результат"') == expected,
                   f"the verdict {expected!r}", timeout=10)

    def test_a_whole_run_with_right_answers_and_the_end(self):
        b = self.browser
        self.choose(FORM1, "Option2")
        b.click(*FORM1["Command1"])
        self.verdict("Верно")
        b.click(*FORM1["Command3"])
        self.wait_for_screen(YELLOW)
        self.choose(FORM2, "Check1")
        self.choose(FORM2, "Check4")
        b.click(*FORM2["Command1"])
        self.verdict("верно")
        b.click(*FORM2["Command2"])
        self.wait_for_screen(MAGENTA)
        b.click(*FORM3["Text1"])
        b.type("76")
        b.click(*FORM3["Command1"])
        self.verdict("верно")
        b.click(*FORM3["Command3"])
        wait_until(lambda: "Тест окончен" in (b.evaluate(
            "document.getElementById('status').textContent") or ""), "the end of the test")


class InFirefox(EngineRun, unittest.TestCase):
    engine = Firefox


class InWebKit(EngineRun, unittest.TestCase):
    engine = WebKit


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main(verbosity=2)
