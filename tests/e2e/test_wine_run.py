# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The Windows program, geometry-quiz.exe, under Wine in Xvfb, driven as a student would.
Usage: test_wine_run.py EXECUTABLE."""

import subprocess
import sys
import unittest

from tests.e2e.controls import FORM3
from tests.e2e.runs import StudentMoves
from tests.e2e.wine import WineDesktop

EXECUTABLE = None


class WineRuns(WineDesktop, StudentMoves, unittest.TestCase):
    def setUp(self):
        super().setUp()
        self.program = None
        self.addCleanup(self._stop)

    def _stop(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        subprocess.run(["wineserver", "-w"], env=self.env, check=False, timeout=60)

    def start(self, **env):
        self._stop()
        self.program = subprocess.Popen(["wine", EXECUTABLE], env=dict(self.env, **env),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def registry(self, key, name, value):
        done = subprocess.run(["wine", "reg", "add", key, "/v", name, "/d", value, "/f"],
                              env=self.env, capture_output=True)
        # What Wine said, should it ever refuse: its exit status alone tells nothing. Its
        # console writes the Russian DOS code page.
        self.assertEqual(done.returncode, 0, (done.stdout + done.stderr).decode("cp866"))

    def test_a_whole_run_with_right_answers(self):
        self.start()
        self.run_with_right_answers("76,0")

    def test_closing_the_window_ends_the_run(self):
        self.close_each_screen()

    def test_the_regional_decimal_separator_is_the_users(self):
        # A separator of the user's own choosing in the Control Panel's regional settings.
        key = r"HKCU\Control Panel\International"
        self.registry(key, "sDecimal", ";")
        self.addCleanup(self.registry, key, "sDecimal", ",")
        d = self.desktop
        self.start()
        question3 = self.go_to(3)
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
