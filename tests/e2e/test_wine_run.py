#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The Windows program, geometry-quiz.exe, under Wine in Xvfb, driven as a student would.
Usage: test_wine_run.py EXECUTABLE."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from desktop import Desktop
from controls import FORM1, FORM2, FORM3

EXECUTABLE = None
HERE = os.path.dirname(os.path.abspath(__file__))


class WineRuns(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="quiz-wine-")
        cls.prefix = os.path.join(cls.scratch, "prefix")
        subprocess.run([os.path.join(HERE, "..", "wine", "new-prefix.sh"), cls.prefix], check=True)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=cls.prefix),
                       check=False)
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.env = dict(self.desktop.env, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        self.program = None
        self.addCleanup(self._stop)

    def _stop(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        subprocess.run(["wineserver", "-w"], env=self.env, check=False, timeout=60)

    def start(self, **env):
        self.program = subprocess.Popen(["wine", EXECUTABLE], env=dict(self.env, **env),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def registry(self, key, name, value):
        subprocess.run(["wine", "reg", "add", key, "/v", name, "/d", value, "/f"], env=self.env,
                       check=True, capture_output=True)

    def assert_ends(self, code):
        self.assertEqual(self.program.wait(timeout=30), code)

    def test_a_whole_run_with_right_answers(self):
        d = self.desktop
        self.start()
        question1 = d.window("вопрос 1")
        d.click(question1, *FORM1["Option2"])
        d.click(question1, *FORM1["Command1"])
        d.read_box(question1, *FORM1["Text1"], "Верно")
        d.click(question1, *FORM1["Command2"])
        d.read_box(question1, *FORM1["Text2"], "208")
        d.click(question1, *FORM1["Command3"])

        question2 = d.window("вопрос2")
        d.click(question2, *FORM2["Check1"])
        d.click(question2, *FORM2["Check4"])
        d.click(question2, *FORM2["Command1"])
        d.read_box(question2, *FORM2["Text1"], "верно")
        d.click(question2, *FORM2["Command2"])

        question3 = d.window("вопрос 3")
        d.type("76,0")
        d.click(question3, *FORM3["Command1"])
        d.read_box(question3, *FORM3["Text2"], "верно")
        d.click(question3, *FORM3["Command3"])
        self.assert_ends(0)

    def test_closing_the_window_ends_the_run(self):
        self.start()
        window = self.desktop.window("вопрос 1")
        self.desktop.xdotool("windowactivate", "--sync", window)
        self.desktop.key("alt+F4")
        self.assert_ends(0)

    def test_the_regional_decimal_separator_is_the_users(self):
        # A separator of the user's own choosing in the Control Panel's regional settings.
        key = r"HKCU\Control Panel\International"
        self.registry(key, "sDecimal", ";")
        self.addCleanup(self.registry, key, "sDecimal", ",")
        d = self.desktop
        self.start()
        question1 = d.window("вопрос 1")
        d.click(question1, *FORM1["Command3"])
        question2 = d.window("вопрос2")
        d.click(question2, *FORM2["Command2"])
        question3 = d.window("вопрос 3")
        for answer, verdict in (("76;0", "верно"), ("76;5", "не верное")):
            d.click(question3, *FORM3["Text1"])
            d.key("ctrl+a")
            d.type(answer)
            d.click(question3, *FORM3["Command1"])
            d.read_box(question3, *FORM3["Text2"], verdict)
        d.click(question3, *FORM3["Command3"])
        self.assert_ends(0)


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
