# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A run in a Wayland session with no X server at all (headless weston), as a native Wayland
client, driven over AT-SPI. Usage: test_wayland.py EXECUTABLE (inside dbus-run-session)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import pyatspi

from tests.e2e.desktop import wait_until
from tests.e2e.test_screen_reader import BUTTON, FRAME, RADIO, TEXT, described, find, quiz_application

EXECUTABLE = None


class WaylandSession(unittest.TestCase):
    def setUp(self):
        self.runtime = tempfile.mkdtemp(prefix="quiz-wayland-")
        os.chmod(self.runtime, 0o700)
        self.addCleanup(shutil.rmtree, self.runtime, True)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_RUNTIME_DIR=self.runtime, XDG_SESSION_TYPE="wayland")
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=wayland-quiz",
             "--idle-time=0", "--width=1280", "--height=1024"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (self.weston.terminate(), self.weston.wait()))
        wait_until(lambda: os.path.exists(os.path.join(self.runtime, "wayland-quiz")), "weston")
        self.env = dict(env, WAYLAND_DISPLAY="wayland-quiz", LC_ALL="C.UTF-8",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def test_a_whole_run_as_a_wayland_client(self):
        pyatspi.Registry.getDesktop(0).childCount
        # Into a file, not a pipe: a pipe nobody reads until the end would stop the program once
        # full.
        errors_file = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(errors_file.close)
        program = subprocess.Popen([EXECUTABLE], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=errors_file, text=True)
        self.addCleanup(lambda: program.poll() is None and program.kill())

        def errors():
            errors_file.seek(0)
            return errors_file.read()

        def frame(title):
            try:
                return wait_until(lambda: quiz_application() and find(quiz_application(), lambda n: (
                    n.getRole() == FRAME and n.name == title
                    and n.getState().contains(pyatspi.STATE_SHOWING))), f"the frame {title!r}")
            except AssertionError as failure:
                raise AssertionError(f"{failure}; the program "
                                     + ("runs" if program.poll() is None else f"ended with {program.returncode}")
                                     + f" and said: {errors()[-2000:]}") from None

        def press(root, role, name):
            node = wait_until(lambda: find(root, lambda n: described(n) == (role, name)), name)
            actions = node.queryAction()
            names = [actions.getName(i).lower() for i in range(actions.nActions)]
            actions.doAction(next(i for i, n in enumerate(names) if n in ("press", "toggle")))

        def text(root, name):
            node = find(root, lambda n: described(n) == (TEXT, name))
            content = node.queryText()
            return content.getText(0, content.characterCount)

        question1 = frame("вопрос 1")
        press(question1, RADIO, "208")
        press(question1, BUTTON, "результат")
        wait_until(lambda: text(question1, "Результат") == "Верно", "the verdict of question 1")
        press(question1, BUTTON, "следующий вопрос")
        question2 = frame("вопрос2")
        press(question2, BUTTON, "следующий вопрос")
        question3 = frame("вопрос 3")
        press(question3, BUTTON, "выход")
        self.assertEqual(program.wait(timeout=30), 0)
        # Not the XWayland fallback, nor a missing plugin.
        self.assertNotIn('Could not find the Qt platform plugin "wayland"', errors())
        self.assertNotIn("xcb", errors())


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2, warnings="ignore")
