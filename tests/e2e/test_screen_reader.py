#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""What a screen reader finds over AT-SPI in the real program under Xvfb, and a question
answered through it alone. Usage: test_screen_reader.py EXECUTABLE (inside dbus-run-session)."""

import subprocess
import sys
import unittest

import pyatspi

from desktop import Desktop, wait_until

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


def described(node):
    return node.getRoleName(), node.name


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
        return wait_until(lambda: find(self.application(), lambda n: n.getRoleName() == "frame"
                                       and n.name == title
                                       and n.getState().contains(pyatspi.STATE_SHOWING)),
                          f"the frame {title!r}", timeout=30)

    def test_every_control_has_a_role_and_a_name(self):
        frame = self.screen("вопрос 1")
        nodes = list(descendants(frame))
        seen = {described(node) for node in nodes}
        # Between the controls and the frame stand only unnamed parts of the scrolling area.
        named = [described(n) for n in nodes if n.name and n.getRoleName() not in (
            "label", "radio button", "push button", "text", "image")]
        self.assertEqual(named, [])
        # A screen reader may name roles in its own words; these are AT-SPI's.
        for expected in [
            ("label", "Чему равна площадь поверхности прямоугольного параллепипеда, "
                      "если его измерения равны 6, 8 и 4 см?"),
            ("radio button", "202"), ("radio button", "208"), ("radio button", "192"),
            ("radio button", "104"), ("push button", "результат"), ("push button", "ответ"),
            ("push button", "следующий вопрос"), ("text", "Результат"),
            ("text", "Правильный ответ"),
            ("image", "Рисунок: прямоугольный параллелепипед с измерениями 6, 8 и 4 см"),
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

        option = control("radio button", "208")
        press(option)
        wait_until(lambda: option.getState().contains(pyatspi.STATE_CHECKED), "208 chosen")
        press(control("push button", "результат"))
        verdict = control("text", "Результат")
        wait_until(lambda: text_of(verdict) == "Верно", "the verdict read out")

        press(control("push button", "следующий вопрос"))
        frame = self.screen("вопрос2")
        for statement in ("у куба 12 ребер", "грань  куба - квадрат"):
            press(control("check box", statement))
        press(control("push button", "результат"))
        verdict = control("text", "Результат")
        wait_until(lambda: text_of(verdict) == "верно", "the verdict of question 2 read out")


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings="ignore")
