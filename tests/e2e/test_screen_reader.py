# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""What a screen reader finds over AT-SPI in the real program under Xvfb, and a question
answered through it alone. Usage: test_screen_reader.py EXECUTABLE (inside dbus-run-session)."""

import subprocess
import sys
import unittest

import pyatspi

from tests.e2e.desktop import Desktop, wait_until

EXECUTABLE = None


def find(node, predicate):
    """The first accessible at or below `node` for which predicate holds, depth first."""
    if predicate(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def quiz_application():
    """The quiz on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "geometry-quiz":
            return app
    return None


# Roles by AT-SPI's constants, not their names: libatspi 2.56 (Debian 13) calls a push button
# "button", older ones "push button".
LABEL, RADIO, BUTTON, CHECK_BOX, TEXT, IMAGE, FRAME = (
    pyatspi.ROLE_LABEL, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE, pyatspi.ROLE_FRAME)


def described(node):
    return node.getRole(), node.name


class ScreenReader(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        # The accessibility bus and its registry first, as on a desktop with a screen reader:
        # an application announces itself once, when it starts.
        pyatspi.Registry.getDesktop(0).childCount
        env = dict(self.desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        self.program = subprocess.Popen([EXECUTABLE], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (self.program.kill(), self.program.wait()))
        self.desktop.window("вопрос 1")

    def application(self):
        return wait_until(quiz_application, "the quiz on the accessibility bus")

    def screen(self, title):
        return wait_until(lambda: find(self.application(), lambda n: n.getRole() == FRAME
                                       and n.name == title
                                       and n.getState().contains(pyatspi.STATE_SHOWING)),
                          f"the frame {title!r}", timeout=30)

    def test_every_control_has_a_role_and_a_name(self):
        frame = self.screen("вопрос 1")
        nodes = list(descendants(frame))
        seen = {described(node) for node in nodes}
        # Between the controls and the frame stand only unnamed parts of the scrolling area.
        named = [(n.getRoleName(), n.name) for n in nodes
                 if n.name and n.getRole() not in (LABEL, RADIO, BUTTON, TEXT, IMAGE)]
        self.assertEqual(named, [])
        for expected in [
            (LABEL, "Чему равна площадь поверхности прямоугольного параллепипеда, "
                      "если его измерения равны 6, 8 и 4 см?"),
            (RADIO, "202"), (RADIO, "208"), (RADIO, "192"),
            (RADIO, "104"), (BUTTON, "результат"), (BUTTON, "ответ"),
            (BUTTON, "следующий вопрос"), (TEXT, "Результат"),
            (TEXT, "Правильный ответ"),
            (IMAGE, "Рисунок: прямоугольный параллелепипед с измерениями 6, 8 и 4 см"),
        ]:
            self.assertIn(expected, seen)

    def test_a_question_answered_through_the_screen_reader(self):
        frame = self.screen("вопрос 1")

        def control(role, name):
            return find(frame, lambda n: described(n) == (role, name))

        def press(node):
            actions = node.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            wanted = [i for i, n in enumerate(names) if n.lower() in ("press", "click", "toggle")]
            self.assertTrue(wanted, f"{described(node)} offers only {names}")
            actions.doAction(wanted[0])

        def text_of(node):
            text = node.queryText()
            return text.getText(0, text.characterCount)

        option = control(RADIO, "208")
        press(option)
        wait_until(lambda: option.getState().contains(pyatspi.STATE_CHECKED), "208 chosen")
        press(control(BUTTON, "результат"))
        verdict = control(TEXT, "Результат")
        wait_until(lambda: text_of(verdict) == "Верно", "the verdict read out")

        press(control(BUTTON, "следующий вопрос"))
        frame = self.screen("вопрос2")
        for statement in ("у куба 12 ребер", "грань  куба - квадрат"):
            press(control(CHECK_BOX, statement))
        press(control(BUTTON, "результат"))
        verdict = control(TEXT, "Результат")
        wait_until(lambda: text_of(verdict) == "верно", "the verdict of question 2 read out")


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings="ignore")
