# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A blind student's whole run of the web page, judged by what Orca says, in Chromium and in
Firefox ESR, in Orca's browse mode (where a page opens) and in its focus mode: only the keys
such a student uses, typing at a pupil's pace and faster.

Usage: test_web_orca.py ZIP_FOLDER   (in a D-Bus session of its own:
tests/e2e/private-session.sh)
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from tests.e2e.desktop import Desktop
from tests.e2e.orca import Orca
from tests.web.browser import (CHROMIUM, FIREFOX, Server, chromium_flags, firefox_profile,
                               stop)

FOLDER = None
TITLE = "Тест по стереометрии"


def chromium(url, profile):
    # No offer to translate the page: the browser's own words are English here.
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}}, f)
    args = [CHROMIUM, *chromium_flags("ru-RU"), "--force-renderer-accessibility",
            f"--user-data-dir={profile}", "--window-position=0,0", "--window-size=1200,900", url]
    return args, f"{TITLE} - Chromium"


def firefox(url, profile):
    firefox_profile(profile)
    return [FIREFOX, "--no-remote", "--profile", profile, url], f"{TITLE} — Mozilla Firefox"


class HeardOnTheWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server.for_class(cls, os.path.join(FOLDER, "site"))

    def open(self, browser):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.orca = Orca(self.desktop)
        self.addCleanup(self.orca.close)
        profile = tempfile.mkdtemp(prefix="quiz-browser-")
        self.addCleanup(shutil.rmtree, profile, ignore_errors=True)
        args, title = browser(self.server.url("index.html"), profile)
        env = dict(self.orca.env, GTK_A11Y="atspi")
        self.browser = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(stop, self.browser)
        self.desktop.window(title)

    def whole_run(self, browser, focus_mode):
        for attempt in (1, 2):
            self.open(browser)
            try:
                self.run_by_ear(focus_mode)
                return
            except AssertionError:
                print(f"\nOrca said: {self.orca.transcript()!r}", file=sys.stderr)
                if attempt == 2 or not self.orca.reading_stuck():
                    raise
            # Orca's own fault, once: the run again, with a new Orca and browser.
            print("Orca's reading of the page was stuck; the run once more", file=sys.stderr)
            self.doCleanups()

    def mode(self, wanted):
        """Orca's browse or focus mode, switched to with Insert+A, whichever it is in now; a
        key between two presses, which would otherwise make the mode stick."""
        for _ in range(2):
            self.orca.key("Insert+a")
            if self.orca.hears_either("Режим фокуса", "Режим чтения") == wanted:
                return
            self.orca.key("shift")
        self.fail(f"Orca did not switch to {wanted!r}")

    def run_by_ear(self, focus_mode):
        orca = self.orca
        # The question as the quiz appears, and the control in focus.
        orca.hears_on_arrival("Чему равна площадь поверхности прямоугольного параллепипеда", "202")
        orca.tab_to("202")
        if focus_mode:
            self.mode("Режим фокуса")
            orca.key("Down")  # the page's own keys: the next option, chosen
            orca.hears("208")
        else:
            # Where the reader is, the page's focus is: Space chooses the option it reads.
            orca.key("Right")
            orca.hears("208")
            orca.key("space")
        orca.tab_to("результат" + orca.button)
        orca.verdict("Результат: Верно")
        orca.tab_to("ответ" + orca.button)
        orca.verdict("Правильный ответ: 208")
        orca.tab_to("следующий вопрос" + orca.button)
        orca.key("space")

        orca.answer_questions_2_and_3(button=orca.button)

        # Not a number: the warning is an alert with its text and its «ОК», and «ОК» leads
        # back to the answer.
        orca.tab_to("Ответ")
        orca.key("ctrl+a")
        self.desktop.xdotool("type", "--delay", "400", "abc")
        orca.tab_to("результат" + orca.button)
        orca.key("space")
        orca.hears_all("Ответ должен быть числом", "ОК")
        orca.key("Return")
        orca.hears("Ответ запись")

        orca.tab_to("выход" + orca.button)
        orca.key("space")
        orca.hears("Тест окончен")

    def test_chromium_in_browse_mode(self):
        self.whole_run(chromium, focus_mode=False)

    def test_chromium_in_focus_mode(self):
        self.whole_run(chromium, focus_mode=True)

    def test_firefox_in_browse_mode(self):
        self.whole_run(firefox, focus_mode=False)

    def test_firefox_in_focus_mode(self):
        self.whole_run(firefox, focus_mode=True)


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main(verbosity=2)
