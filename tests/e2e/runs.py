# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""What a student does in a run, the same for the Linux program and for the Windows one under
Wine: a test case mixes this in beside unittest.TestCase, with `desktop`, `program` and
start()."""

import subprocess

from tests.e2e.controls import FORM1, FORM2, FORM3


class StudentMoves:
    desktop = program = None

    def click(self, window, controls, name):
        self.desktop.click(window, *controls[name])

    def assert_ends(self, code=0):
        try:
            self.assertEqual(self.program.wait(timeout=30), code)
        except subprocess.TimeoutExpired:
            self.fail("the program is still running")

    def move_on(self, window, screen):
        """Presses "следующий вопрос" on screen `screen`; the window of the next screen."""
        if screen == 1:
            self.click(window, FORM1, "Command3")
            return self.desktop.window("вопрос2")
        self.click(window, FORM2, "Command2")
        return self.desktop.window("вопрос 3")

    def go_to(self, screen):
        """From the start, moves on until `screen` (1 to 3) is shown; its window."""
        window = self.desktop.window("вопрос 1")
        for current in range(1, screen):
            window = self.move_on(window, current)
        return window

    def run_with_right_answers(self, answer):
        """A whole run answered right, `answer` typed for question 3, ended with «выход»."""
        d = self.desktop
        question1 = d.window("вопрос 1")
        self.click(question1, FORM1, "Option2")
        self.click(question1, FORM1, "Command1")
        d.read_box(question1, *FORM1["Text1"], "Верно")
        self.click(question1, FORM1, "Command2")
        d.read_box(question1, *FORM1["Text2"], "208")
        question2 = self.move_on(question1, 1)
        self.assertEqual(d.visible_windows("вопрос 1"), [])
        self.click(question2, FORM2, "Check1")
        self.click(question2, FORM2, "Check4")
        self.click(question2, FORM2, "Command1")
        d.read_box(question2, *FORM2["Text1"], "верно")
        question3 = self.move_on(question2, 2)
        self.assertEqual(d.visible_windows("вопрос2"), [])
        d.type(answer)  # the answer box has the focus when the screen appears
        self.click(question3, FORM3, "Command1")
        d.read_box(question3, *FORM3["Text2"], "верно")
        self.click(question3, FORM3, "Command3")
        self.assert_ends(0)

    def close_each_screen(self):
        """Closing the window of each screen in turn, by the keyboard, ends a fresh run."""
        for screen in (1, 2, 3):
            with self.subTest(screen=screen):
                self.start()
                window = self.go_to(screen)
                self.desktop.xdotool("windowactivate", "--sync", window)
                self.desktop.close_by_keyboard(window)
                self.assert_ends(0)
