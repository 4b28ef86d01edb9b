# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The Windows program as a Windows screen reader (NVDA, Narrator, JAWS) finds it through UI
Automation, under Wine: a UI Automation client of our own (tests/wine/uia_client.cpp) listens
from before the quiz starts, reads each screen's controls and asks for the focus while a
student presses keys and buttons.

The events the quiz raises are read from Wine's log of its calls: Wine 10 passes no
notification on to a client, and on a busy machine it now and then loses a focus or text event
on the way (the quiz raised it; the client never got it). The log cuts a long notification
short and marks the cut with "...". What Wine lacks cannot be checked here: a check box's or an
option's state as a reader reads it, a text box's value, pressing a button through UI
Automation, MSAA. Usage: test_wine_uia.py EXECUTABLE CLIENT."""

import os
import re
import subprocess
import sys
import threading
import unittest

from tests.e2e.controls import FORM1, FORM2, FORM3
from tests.e2e.desktop import Timeout, wait_until
from tests.e2e.runs import StudentMoves
from tests.e2e.wine import WineDesktop

EXECUTABLE = CLIENT = None

CONTROL_TYPES = {50000: "Button", 50002: "CheckBox", 50004: "Edit", 50006: "Image",
                 50013: "RadioButton", 50020: "Text", 50026: "Group", 50032: "Window"}

QUESTION1 = ("Чему равна площадь поверхности прямоугольного параллепипеда, если его измерения "
             "равны 6, 8 и 4 см?")
QUESTION2 = "Какие из следующих утверждений верны:"
QUESTION3 = ("Найти сумму длин всех ребер параллелепипеда, если длина 9 см, ширина 3 см, "
             "высота 7 см")
WARNING = ("Ответ должен быть числом. Введите число цифрами, без единиц измерения, "
           "например\u00a012 или\u00a03,5.")

# Each screen's controls as a reader finds them, in the tree's order: control type, name, and
# the object name that ends the automation id.
SCREENS = {
    "Form1": ("вопрос 1", [
        ("Text", QUESTION1, "Label1"),
        ("RadioButton", "202", "Option1"), ("RadioButton", "208", "Option2"),
        ("RadioButton", "192", "Option3"), ("RadioButton", "104", "Option4"),
        ("Button", "результат", "Command1"), ("Edit", "Результат", "Text1"),
        ("Button", "ответ", "Command2"), ("Edit", "Правильный ответ", "Text2"),
        ("Button", "следующий вопрос", "Command3"),
        ("Image", "Рисунок: прямоугольный параллелепипед с измерениями 6, 8 и 4 см", "Image1"),
    ]),
    "Form2": ("вопрос2", [
        ("Text", QUESTION2, "Label1"),
        ("CheckBox", "у куба 12 ребер", "Check1"),
        ("CheckBox", "куб не является прямоугольным параллелепипедом", "Check2"),
        ("CheckBox", "у прямоугольного параллелепипеда 12 вершин", "Check3"),
        ("CheckBox", "грань  куба - квадрат", "Check4"),
        ("CheckBox", "у прямоугольного параллепипеда 8 граней", "Check5"),
        ("Button", "результат", "Command1"), ("Edit", "Результат", "Text1"),
        ("Button", "следующий вопрос", "Command2"),
    ]),
    "Form3": ("вопрос 3", [
        ("Text", QUESTION3, "Label1"), ("Text", "Ответ:", "Label2"),
        ("Edit", "Ответ", "Text1"), ("Button", "результат", "Command1"),
        ("Edit", "Результат", "Text2"), ("Button", "выход", "Command3"),
    ]),
}

# Where the focus is as each screen opens, and where Tab takes it from there, round to it again.
TAB_ORDER = {
    "Form1": ["202", "результат", "Результат", "ответ", "Правильный ответ", "следующий вопрос",
              "202"],
    "Form2": ["у куба 12 ребер", "куб не является прямоугольным параллелепипедом",
              "у прямоугольного параллелепипеда 12 вершин", "грань  куба - квадрат",
              "у прямоугольного параллепипеда 8 граней", "результат", "Результат",
              "следующий вопрос", "у куба 12 ребер"],
    "Form3": ["Ответ", "результат", "Результат", "выход", "Ответ"],
}

# Qt's announcement, polite: NotificationKind_Other, NotificationProcessing_All.
KIND, PROCESSING = 4, 2
NOTIFICATION = re.compile(r'UiaRaiseNotificationEvent \(\w+, (\d+), (\d+), L"((?:[^"\\]|\\.)*)"'
                          r'(\.\.\.)?, ')
RAISED = re.compile(r"UiaRaiseAutomationEvent \(\w+, (\d+)\)")
FOCUS_CHANGED, TEXT_CHANGED = 20005, 20015
# The shortest text Wine's log gives whole; a longer one may be cut.
SHORTEST_CUT = 40


def unescape(logged):
    """A string as Wine's debugstr_w wrote it: \\XXXX for a character past ASCII."""
    named = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"'}
    return re.sub(r"\\([0-9a-fA-F]{4}|.)",
                  lambda m: named.get(m[1]) or chr(int(m[1], 16)), logged)


class UiaClient:
    """The client, started before the quiz: the lines it has printed, and its trees."""

    def __init__(self, env):
        self.process = subprocess.Popen(["wine", CLIENT], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        wait_until(lambda: self.since(0, "ready"), "the UI Automation client", timeout=60)

    def _read(self):
        for line in self.process.stdout:
            with self.lock:
                self.lines.append(line.decode().rstrip("\n").split("\t"))

    def mark(self):
        with self.lock:
            return len(self.lines)

    def since(self, mark, kind):
        with self.lock:
            return [line[1:] for line in self.lines[mark:] if line[0] == kind]

    def tree(self, title):
        """Each element of the window `title`: (control type, name, automation id, flags)."""
        mark = self.mark()
        self.process.stdin.write(f"tree {title}\n".encode())
        self.process.stdin.flush()
        wait_until(lambda: self.since(mark, "end") or self.since(mark, "no window"),
                   f"the tree of {title!r}")
        # An element that goes while it is read (a box that shuts) has no control type.
        return [(CONTROL_TYPES.get(int(t), t) if t.isdigit() else t, name, aid, flags)
                for t, name, aid, flags in self.since(mark, "element")]

    def focused(self, title):
        """The control that has the focus in the window `title`, as a reader finds it there:
        (control type, name, automation id), or None. (Wine's GetFocusedElement answers with a
        pane of its own.)"""
        inside = [e[:3] for e in self.tree(title) if e[0] != "Window" and "f" in e[3]]
        return inside[0] if inside else None

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=30)


class UiAutomation(WineDesktop, StudentMoves, unittest.TestCase):
    def setUp(self):
        super().setUp()
        # The reader runs before the quiz starts, as NVDA does on a blind student's computer.
        self.client = UiaClient(self.env)
        self.addCleanup(self.client.close)
        self.log = os.path.join(self.scratch, f"{self.id()}.log")
        with open(self.log, "w") as log:
            self.program = subprocess.Popen(
                ["wine", EXECUTABLE],
                env=dict(self.env, WINEDEBUG="-all,trace+uiautomation,fixme+uiautomation"),
                stdout=subprocess.DEVNULL, stderr=log)
        self.addCleanup(lambda: self.program.poll() is None and self.program.kill())

    def notifications(self):
        """Each notification asked for so far: (kind, processing, text, cut short)."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [(int(kind), int(processing), unescape(text), bool(cut))
                    for kind, processing, text, cut in NOTIFICATION.findall(log.read())]

    def logged(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def raised(self, event):
        """How many times the quiz has raised the automation event `event` so far."""
        return sum(int(e) == event for e in RAISED.findall(self.logged()))

    def raises(self, event, action, what):
        """Does `action`, after which the quiz must raise `event`."""
        before = self.raised(event)
        action()
        wait_until(lambda: self.raised(event) > before, f"the quiz to raise {event} for {what}")

    def focus_reaches(self, title, name):
        """Waits for the focus to be on the control `name` of the window `title`, as the reader
        finds it; its automation id."""
        seen = []

        def there():
            seen.append(self.client.focused(title))
            return seen[-1] and seen[-1][1] == name
        try:
            wait_until(there, f"the focus on {name!r}", timeout=15)
        except Timeout as timeout:
            raise Timeout(f"{timeout}; it was on {seen[-1]}") from None
        return seen[-1][2]

    def check_screen(self, form):
        title, controls = SCREENS[form]
        tree = self.client.tree(title)
        window, *inside = [e for e in tree if e[0] != "Group"]
        self.assertEqual(window[:3], ("Window", title, f"QuizApplication.{form}"))
        self.assertEqual([(t, name) for t, name, _, _ in inside],
                         [(t, name) for t, name, _ in controls])
        for (_, name, aid, _), (_, _, object_name) in zip(inside, controls):
            self.assertTrue(aid.startswith(f"QuizApplication.{form}.")
                            and aid.endswith(f".{object_name}"), (name, aid))
        self.assertEqual([name for _, name, _, flags in inside if "f" in flags],
                         TAB_ORDER[form][:1])
        for kind, name, _, flags in inside:
            self.assertNotIn("o", flags, f"{name!r} is off screen")
            self.assertIn("e", flags, f"{name!r} is disabled")
            if kind in ("Button", "RadioButton", "CheckBox", "Edit"):
                self.assertIn("k", flags, f"{name!r} cannot take the focus")
        # Tab, and the reader is told of each control in turn.
        for name in TAB_ORDER[form][1:]:
            self.raises(FOCUS_CHANGED, lambda: self.desktop.key("Tab"), f"Tab to {name!r}")
            self.focus_reaches(title, name)

    def test_each_screen_read_and_gone_through_with_tab(self):
        d = self.desktop
        window = d.window("вопрос 1")
        self.check_screen("Form1")
        window = self.move_on(window, 1)
        self.check_screen("Form2")
        window = self.move_on(window, 2)
        self.check_screen("Form3")
        # The warning's button has the focus, and the answer box has it again once it is shut.
        d.type("abc")
        self.raises(FOCUS_CHANGED, lambda: self.click(window, FORM3, "Command1"), "the warning")
        self.assertEqual(self.focus_reaches("вопрос 3", "ОК"),
                         "QuizApplication.QMessageBox.qt_msgbox_buttonbox.QPushButton")
        self.raises(FOCUS_CHANGED, lambda: d.key("Return"), "the warning shut")
        self.assertTrue(self.focus_reaches("вопрос 3", "Ответ").endswith(".Form3.screens::ClientArea"
                                                                         ".Text1"))
        self.click(window, FORM3, "Command3")
        self.assert_ends(0)

    def test_every_verdict_question_and_warning_said(self):
        d = self.desktop
        expected = []

        def said(text, after, box_changes=False):
            """Does `after`; the quiz asks for `text` to be said, and raises a text change
            (of the verdict's box) where `box_changes`."""
            changes = self.raised(TEXT_CHANGED)
            after()
            expected.append(text)
            wait_until(lambda: len(self.notifications()) >= len(expected),
                       f"{text!r} to be said; said: {self.notifications()}")
            if box_changes:
                wait_until(lambda: self.raised(TEXT_CHANGED) > changes,
                           f"a text change for {text!r}")

        def arrive(title):
            """The new screen's window, whose controls the reader asks for, as a reader does
            with each window that comes to the front."""
            window = d.window(title)
            self.client.tree(title)
            return window

        # Heard though the reader asked for the screen only once it was there.
        question1 = arrive("вопрос 1")
        said(QUESTION1, lambda: None)
        said("Результат: Ошибка", lambda: self.click(question1, FORM1, "Command1"), True)
        self.click(question1, FORM1, "Option2")
        said("Результат: Верно", lambda: self.click(question1, FORM1, "Command1"), True)
        said("Правильный ответ: 208", lambda: self.click(question1, FORM1, "Command2"), True)
        said(QUESTION2, lambda: self.click(question1, FORM1, "Command3"))
        question2 = arrive("вопрос2")
        said("Результат: не верно", lambda: self.click(question2, FORM2, "Command1"), True)
        self.click(question2, FORM2, "Check1")
        self.click(question2, FORM2, "Check4")
        said("Результат: верно", lambda: self.click(question2, FORM2, "Command1"), True)
        said(QUESTION3, lambda: self.click(question2, FORM2, "Command2"))
        question3 = arrive("вопрос 3")
        d.type("abc")
        said(WARNING, lambda: self.click(question3, FORM3, "Command1"))
        d.key("Return")
        self.focus_reaches("вопрос 3", "Ответ")
        for answer, verdict in (("75", "не верное"), ("76", "верно")):
            self.click(question3, FORM3, "Text1")
            d.key("ctrl+a")
            d.type(answer)
            said(f"Результат: {verdict}", lambda: self.click(question3, FORM3, "Command1"),
                 True)

        heard = self.notifications()
        self.assertEqual(len(heard), len(expected), heard)
        for (kind, processing, text, cut), wanted in zip(heard, expected):
            self.assertEqual((kind, processing), (KIND, PROCESSING), wanted)
            if cut:
                self.assertGreaterEqual(len(text), SHORTEST_CUT, wanted)
                self.assertTrue(wanted.startswith(text), (text, wanted))
            else:
                self.assertEqual(text, wanted)
        self.click(question3, FORM3, "Command3")
        self.assert_ends(0)


if __name__ == "__main__":
    EXECUTABLE, CLIENT = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
