# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A student's runs of the real program under Xvfb: usage test_student_runs.py EXECUTABLE."""

import sys
import unittest

from tests.e2e.controls import FORM1, FORM2, FORM3
from tests.e2e.desktop import Desktop, wait_until
from tests.e2e.runs import StudentMoves

EXECUTABLE = None


class StudentRuns(StudentMoves, unittest.TestCase):
    font_dpi = None

    def setUp(self):
        self.desktop = Desktop(font_dpi=self.font_dpi)
        self.addCleanup(self.desktop.close)
        self.program = None
        self.start()
        self.addCleanup(self._stop_program)

    def start(self, locale="C.UTF-8"):
        """Starts the program afresh on this desktop, with the regional settings of `locale`."""
        self._stop_program()
        # The X server takes a killed program's windows down a moment after it has ended; a
        # window of the old run must not pass for one of the new.
        wait_until(lambda: not any(self.desktop.visible_windows(title)
                                   for title in ("вопрос 1", "вопрос2", "вопрос 3")),
                   "the windows of the run before to go")
        self.program = self.desktop.start(EXECUTABLE, locale)

    def _stop_program(self):
        if self.program is None:
            return
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()

    def test_whole_run_with_right_answers_ends_with_exit(self):
        self.run_with_right_answers("76")

    def test_whole_run_by_keyboard_alone(self):
        d = self.desktop
        d.window("вопрос 1")  # shown, active and placed before the first key

        def read_focused(expected):
            d.key("ctrl+a", "ctrl+c")
            wait_until(lambda: d.clipboard() == expected, f"{expected!r} in the focused box")

        d.key("shift+Tab", "Tab")  # round the wrap and back to 202
        d.key("Right", "space")    # move to 208 and choose it
        d.key("Tab", "space")      # результат
        d.key("Tab")
        read_focused("Верно")
        d.key("Tab", "space", "Tab")  # ответ
        read_focused("208")
        d.key("Tab", "space")  # следующий вопрос

        d.window("вопрос2")
        d.key("space", "Tab", "Tab", "Tab", "space")  # у куба 12 ребер; грань  куба - квадрат
        d.key("Tab", "Tab", "space", "Tab")
        read_focused("верно")
        d.key("Tab", "space")

        d.window("вопрос 3")
        d.type("76")
        d.key("Tab", "space", "Tab")
        read_focused("верно")
        d.key("Tab", "space")  # выход
        self.assert_ends(0)

    def test_each_locale_reads_its_own_decimal_separator(self):
        cases = {
            "ru_RU.UTF-8": [("76,0", "верно"), ("76,5", "не верное"), ("76.0", "верно"), ("76.5", "не верное"), ("76 cm", None)],
            "en_US.UTF-8": [("76.0", "верно"), ("76.5", "не верное"), ("76,0", None)],
            "C.UTF-8": [("76.00", "верно"), ("76,0", None)],
        }
        for locale, answers in cases.items():
            with self.subTest(locale=locale):
                self.start(locale)
                d = self.desktop
                question3 = self.go_to(3)
                for answer, verdict in answers:
                    self.click(question3, FORM3, "Text1")
                    d.key("ctrl+a")
                    d.type(answer)
                    self.click(question3, FORM3, "Command1")
                    if verdict:
                        d.read_box(question3, *FORM3["Text2"], verdict)
                    else:
                        wait_until(lambda: len(d.visible_windows("вопрос 3")) == 2,
                                   f"the warning for {answer!r}")
                        d.key("Return")
                        wait_until(lambda: len(d.visible_windows("вопрос 3")) == 1,
                                   "the warning to close")
                self.click(question3, FORM3, "Command3")
                self.assert_ends(0)

    def test_wrong_answers_get_their_verdicts(self):
        d = self.desktop
        question1 = d.window("вопрос 1")
        self.click(question1, FORM1, "Command1")
        d.read_box(question1, *FORM1["Text1"], "Ошибка")
        question2 = self.move_on(question1, 1)
        self.click(question2, FORM2, "Check1")
        self.click(question2, FORM2, "Command1")
        d.read_box(question2, *FORM2["Text1"], "не верно")
        question3 = self.move_on(question2, 2)
        d.type("75")
        self.click(question3, FORM3, "Command1")
        d.read_box(question3, *FORM3["Text2"], "не верное")

    def test_not_a_number_is_told_and_the_run_goes_on(self):
        d = self.desktop
        question3 = self.go_to(3)
        d.type("abc")
        self.click(question3, FORM3, "Command1")
        wait_until(lambda: len(d.visible_windows("вопрос 3")) == 2, "the warning")
        d.key("Return")
        wait_until(lambda: len(d.visible_windows("вопрос 3")) == 1, "the warning to close")
        d.type("X")  # the focus is back in the answer box
        d.read_box(question3, *FORM3["Text1"], "abcX")
        self.assertIsNone(self.program.poll())
        d.key("ctrl+a")
        d.type("76")
        self.click(question3, FORM3, "Command1")
        d.read_box(question3, *FORM3["Text2"], "верно")

    def test_closing_the_window_ends_the_run(self):
        self.close_each_screen()


class StudentRunsAt144Dpi(StudentRuns):
    """The same runs with the desktop's fonts set to 144 dpi: Qt scales the screens by 1.5."""
    font_dpi = 144

    def test_window_is_scaled(self):
        question1 = self.desktop.window("вопрос 1")
        info = self.desktop.run(["xwininfo", "-id", question1])
        size = [int(line.split(":")[1]) for line in info.splitlines()
                if line.strip().startswith(("Width:", "Height:"))]
        for actual, logical in zip(size, (737, 601)):
            self.assertLessEqual(abs(actual - logical * 1.5), 1, size)


class ShortScreen(unittest.TestCase):
    """A 1024 x 600 netbook at 125 %: the screens are higher than the screen. Each opens within
    it, and every control is reached by the mouse wheel and by the keyboard."""

    def setUp(self):
        self.desktop = Desktop(size="1024x600x24", font_dpi=120)
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(EXECUTABLE)
        self.addCleanup(lambda: (self.program.poll() is None and self.program.kill(),
                                 self.program.wait()))

    def client_size(self, window):
        info = self.desktop.run(["xwininfo", "-id", window])
        return [int(line.split(":")[1]) for line in info.splitlines()
                if line.strip().startswith(("Width:", "Height:"))]

    def assert_on_screen(self, window):
        left, top = self.desktop.origin(window)
        width, height = self.client_size(window)
        self.assertTrue(left >= 0 and top >= 0 and left + width <= 1024 and top + height <= 600,
                        (left, top, width, height))

    def test_every_screen_fits_and_scrolls_to_its_buttons(self):
        d = self.desktop
        question1 = d.window("вопрос 1")
        self.assert_on_screen(question1)
        d.key(*["Tab"] * 5, "space")  # to «следующий вопрос», scrolled into view

        question2 = d.window("вопрос2")
        self.assert_on_screen(question2)
        # The wheel to the bottom, then «следующий вопрос» where it now stands.
        d.click(question2, 300, 100)
        for _ in range(12):
            d.xdotool("click", "5")
        height = self.client_size(question2)[1] / d.scale
        shift = 545 - height  # the client area's height with its margin, less the view's
        self.assertGreater(shift, 0)
        x, y = FORM2["Command2"]
        wait_until(lambda: (d.click(question2, x, round(y - shift)),
                            d.visible_windows("вопрос 3"))[1], "question 3 after the click")

        question3 = d.window("вопрос 3")
        self.assert_on_screen(question3)
        d.key("Tab", "Tab", "Tab", "space")  # «выход»
        self.assertEqual(self.program.wait(timeout=30), 0)


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
