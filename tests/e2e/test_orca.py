# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A blind student's whole run, judged by what Orca says: only the keys such a student uses,
typing at a pupil's pace and faster. Usage: test_orca.py EXECUTABLE (in a D-Bus session of its
own: tests/e2e/private-session.sh)."""

import subprocess
import sys
import unittest

from tests.e2e.desktop import Desktop, wait_until
from tests.e2e.orca import Orca

EXECUTABLE = None


class HeardByABlindStudent(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.orca = Orca(self.desktop)
        self.addCleanup(self.orca.close)
        # As on a desktop where the screen reader is on: Qt sees it on the accessibility bus.
        self.program = subprocess.Popen([EXECUTABLE], env=self.orca.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (self.program.kill(), self.program.wait()))
        self.desktop.window("вопрос 1")

    def test_a_whole_run_by_ear(self):
        orca = self.orca
        # Each screen says its title, its question and the control in focus as it opens.
        orca.hears("вопрос 1")
        orca.hears_all("Чему равна площадь поверхности прямоугольного параллепипеда", "202")
        orca.key("Right")
        orca.hears("208")
        orca.key("space")
        orca.tab_to("результат")
        orca.verdict("Результат: Верно")
        # The verdict's box, its text selected as the focus comes in, read whole.
        orca.tab_to("Результат")
        orca.hears("Верно выделен")
        orca.tab_to("ответ")
        orca.verdict("Правильный ответ: 208")
        orca.tab_to("следующий вопрос")
        orca.key("space")

        orca.hears("вопрос2")
        orca.answer_questions_2_and_3()

        # Not a number: the warning is an alert, read with its text and its button, and «ОК»
        # leads back to the answer, read with what was typed.
        orca.tab_to("Ответ")
        orca.key("ctrl+a")
        self.desktop.xdotool("type", "--delay", "400", "abc")
        orca.tab_to("результат")
        orca.key("space")
        orca.hears("Ответ должен быть числом")
        orca.hears("ОК")
        orca.key("Return")
        orca.hears_all("Ответ", "abc")

        orca.tab_to("выход")
        orca.key("space")
        self.assertEqual(wait_until(lambda: self.program.poll() is not None and [self.program.returncode],
                                    "the quiz to end"), [0])


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
