# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The real program on desktops unlike the developer's: a dark colour scheme, no session bus.
Usage: test_desktop_environments.py EXECUTABLE."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from Xlib import X, display as xdisplay

from tests.e2e.desktop import Desktop, wait_until
from tests.e2e.controls import FORM1, FORM2, text_area

EXECUTABLE = None

KDE_DARK_SCHEME = """\
[General]
ColorScheme=BreezeDark
[Colors:Window]
BackgroundNormal=35,38,41
ForegroundNormal=252,252,252
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=252,252,252
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
"""

# The text areas whose contrast is measured on each screen, by its title.
TEXT_AREAS = {
    title: {name: text_area(form, name) for name in names}
    for title, form, names in [
        ("вопрос 1", "Form1", ("Label1", "Option2", "Command1", "Text2")),
        ("вопрос2", "Form2", ("Label1", "Check1", "Command2")),
        ("вопрос 3", "Form3", ("Label1", "Label2", "Command3")),
    ]
}


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


class DarkScheme(unittest.TestCase):
    """Under a dark desktop scheme the screens keep their light design, readable throughout."""

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.home = tempfile.TemporaryDirectory(prefix="quiz-home-")
        self.addCleanup(self.home.cleanup)
        self.program = None
        self.addCleanup(self._stop)
        self.x = xdisplay.Display(self.desktop.env["DISPLAY"])
        self.addCleanup(self.x.close)

    def start(self, **desktop):
        env = dict(self.desktop.env, HOME=self.home.name, **desktop)
        self.program = subprocess.Popen([EXECUTABLE], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def _stop(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
        self.program.wait()

    def pixels(self, window, area):
        """The RGB pixels of `area` (x, y, width, height) of the window's client area."""
        left, top = self.desktop.origin(window)
        x, y, width, height = area
        root = self.x.screen().root
        image = root.get_image(left + x, top + y, width, height, X.ZPixmap, 0xffffffff)
        data = image.data
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]

    def assert_readable(self, window, title):
        for name, area in TEXT_AREAS[title].items():
            with self.subTest(screen=title, control=name):
                pixels = self.pixels(window, area)
                background = max(set(pixels), key=pixels.count)
                best = max(contrast(p, background) for p in pixels)
                self.assertGreaterEqual(best, 4.5, f"{name}: contrast {best:.2f}, back {background}")
                self.assertGreater(luminance(background), 0.5, f"{name}: back {background}")

    def test_kde_dark_scheme(self):
        config = os.path.join(self.home.name, ".config")
        os.makedirs(config)
        with open(os.path.join(config, "kdeglobals"), "w") as scheme:
            scheme.write(KDE_DARK_SCHEME)
        self.start(XDG_CONFIG_HOME=config, XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5",
                   KDE_FULL_SESSION="true")
        self.assert_every_screen_keeps_its_light_design()

    def test_gtk_dark_theme_chosen_for_qt(self):
        # Debian's qt6-gtk-platformtheme, as a distribution that sets QT_QPA_PLATFORMTHEME has it.
        # NO_AT_BRIDGE keeps GTK's own accessibility bridge from meeting the screen-reader test's.
        self.start(QT_QPA_PLATFORMTHEME="gtk3", GTK_THEME="Adwaita:dark",
                   XDG_CURRENT_DESKTOP="GNOME", NO_AT_BRIDGE="1")
        self.assert_every_screen_keeps_its_light_design()

    def assert_every_screen_keeps_its_light_design(self):
        d = self.desktop
        question1 = d.window("вопрос 1")
        d.click(question1, *FORM1["Command2"])  # "ответ" fills Text2
        wait_until(lambda: self.pixels(question1, TEXT_AREAS["вопрос 1"]["Text2"]).count(
            self.pixels(question1, (530, 150, 1, 1))[0]) < 103 * 35, "the revealed answer")
        self.assert_readable(question1, "вопрос 1")
        d.click(question1, *FORM1["Command3"])
        question2 = d.window("вопрос2")
        self.assert_readable(question2, "вопрос2")
        d.click(question2, *FORM2["Command2"])
        question3 = d.window("вопрос 3")
        self.assert_readable(question3, "вопрос 3")
        d.close_by_keyboard(question3)
        self.assertEqual(self.program.wait(timeout=10), 0)


def session_processes(display):
    """Session buses and their launchers that belong to the X display `display`."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                name = comm.read().strip()
            if name not in ("dbus-daemon", "dbus-launch"):
                continue
            with open(f"/proc/{pid}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
        except OSError:
            continue
        if f"DISPLAY={display}".encode() in variables:
            found.append((int(pid), name))
    return found


class NoSessionBus(unittest.TestCase):
    """Started from a plain X session with no D-Bus session bus, a run leaves nothing behind."""

    def test_no_bus_is_started_or_left_running(self):
        # libdbus starts a bus where it finds dbus-launch (Debian's dbus-x11).
        self.assertTrue(shutil.which("dbus-launch"), "dbus-launch is needed to show the fault")
        desktop = Desktop()
        self.addCleanup(desktop.close)
        env = dict(desktop.env)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        program = subprocess.Popen([EXECUTABLE], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        desktop.close_by_keyboard(desktop.window("вопрос 1"))
        self.assertEqual(program.wait(timeout=10), 0)
        left = session_processes(desktop.env["DISPLAY"])
        for pid, _ in left:
            subprocess.run(["kill", str(pid)], check=False)
        self.assertEqual(left, [])


class NoDisplay(unittest.TestCase):
    """Started where no window can be shown (over SSH, from a service), the program says so."""

    def start(self, **variables):
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="quiz-xdg-")
        self.addCleanup(shutil.rmtree, env["XDG_RUNTIME_DIR"], True)
        return subprocess.run([EXECUTABLE], env=dict(env, **variables), capture_output=True,
                              text=True, timeout=30)

    def test_says_it_needs_a_graphical_session(self):
        done = self.start()
        # A plain exit code, not a signal (an abort would be -6, or 134 from a shell).
        self.assertEqual(done.returncode, 2, done.stderr)
        # The program's own sentence is the first and only thing said: no lines of Qt's before it.
        self.assertEqual(done.stderr.splitlines(), [
            "geometry-quiz: не удалось открыть окно — нужен графический сеанс (не заданы DISPLAY "
            "и WAYLAND_DISPLAY или экран недоступен)."])

    def test_other_failures_say_what_failed_then_give_qts_words(self):
        """A missing plugin, or a display that is named but cannot be reached, is not a missing
        session: the administrator reads which, and then Qt's own reason."""
        cases = [
            ({"QT_QPA_PLATFORM": "nosuchplugin"},
             "не удалось открыть окно: Qt не смог загрузить модуль платформы",
             'Could not find the Qt platform plugin "nosuchplugin"'),
            ({"DISPLAY": ":9999"}, "не удалось открыть окно: экран «:9999» недоступен",
             "could not connect to display"),
        ]
        for variables, ours, qts in cases:
            with self.subTest(**variables):
                done = self.start(**variables)
                self.assertEqual(done.returncode, 2, done.stderr)
                lines = done.stderr.splitlines()
                self.assertIn(ours, lines[0])
                self.assertTrue(lines[0].endswith("Сообщение Qt:"), lines[0])
                self.assertTrue(any(qts in line for line in lines[1:]), done.stderr)
                self.assertNotIn("нужен графический сеанс", done.stderr)


if __name__ == "__main__":
    EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
