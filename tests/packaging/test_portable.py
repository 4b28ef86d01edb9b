# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The portable Linux program, as an administrator of another distribution gets it: what it
needs of the system, whole student runs in Debian 11 and 13 roots with no Qt installed, a
screen reader there, and the same screens as the Debian 13 program's.

Usage: python3 -m tests.packaging.test_portable ARCHIVE PACKAGED_PROGRAM   (from the source
tree's top, as root, after ./build-linux.sh; PACKAGED_PROGRAM is the Debian 13 build's,
build-debian13/geometry-quiz, which runs in the Debian 13 root)
"""

import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest

from tests.packaging import roots

ARCHIVE = PACKAGED = None
OLDEST_GLIBC = (2, 31)
# What the program may need of a system: the C library, the X client libraries, xkbcommon and
# fontconfig with FreeType. Never Qt, nor the C++ runtime, which it carries.
ALLOWED = re.compile(r"^(libc|libm|libdl|libpthread|librt|ld-linux-x86-64|libxcb[-\w]*|libX11"
                     r"[-\w]*|libXau|libXdmcp|libxkbcommon(-x11)?|libfontconfig|libfreetype)"
                     r"\.so[.\d]*$")
# The same in Debian's package names, for the roots; and what the runs there use.
LIBRARIES = ["libxcb1", "libxcb-icccm4", "libxcb-image0", "libxcb-keysyms1",
             "libxcb-render-util0", "libxcb-randr0", "libxcb-shape0", "libxcb-shm0",
             "libxcb-sync1", "libxcb-xfixes0", "libxcb-xinerama0", "libxcb-xkb1",
             "libxcb-render0", "libxcb-util1", "libxcb-cursor0", "libxkbcommon0",
             "libxkbcommon-x11-0", "libx11-6", "libx11-xcb1", "libfontconfig1", "libfreetype6"]
TOOLS = ["xvfb", "xauth", "xdotool", "xclip", "openbox", "x11-utils", "x11-xserver-utils",
         "python3", "python3-xlib", "dbus", "dbus-daemon", "at-spi2-core", "python3-pyatspi",
         "sudo"]


def readme_commands(readme, heading):
    """The commands indented under the paragraph of the README that starts with `heading`."""
    lines = readme.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(heading))
    commands = []
    for line in lines[start + 1:]:
        if line.startswith("  "):
            commands.append(line.strip())
        elif commands:
            break
    return commands


def unpacked(test):
    folder = tempfile.mkdtemp(prefix="quiz-portable-")
    test.addCleanup(shutil.rmtree, folder, True)
    with tarfile.open(ARCHIVE) as tar:
        tar.extractall(folder)
    (top,) = os.listdir(folder)
    return os.path.join(folder, top)


class PortableProgram(unittest.TestCase):
    def setUp(self):
        self.folder = unpacked(self)
        self.program = os.path.join(self.folder, "geometry-quiz")

    def test_archive_holds_the_program_its_readme_and_licences(self):
        self.assertEqual(sorted(os.listdir(self.folder)), sorted([
            "geometry-quiz", "README.txt", "LICENSE.txt", "LICENSE.Qt.txt",
            "LICENSE.third-party.txt", "LICENSE.fonts-liberation.txt",
            "org.example.geometryquiz.desktop", "org.example.geometryquiz.png"]))
        with open(os.path.join(self.folder, "README.txt"), encoding="utf-8") as f:
            readme = f.read()
        for needed in ("glibc 2.31", "tar -xzf", "/usr/local/share/applications", "3,5"):
            self.assertIn(needed, readme)
        # The one line that installs what the program needs of a system: what the runs in the
        # roots install.
        (apt,) = [c for c in readme_commands(readme, "Для администратора") if c.startswith("apt ")]
        self.assertEqual(sorted(apt.split()[2:]), sorted(LIBRARIES))
        with open(os.path.join(self.folder, "LICENSE.third-party.txt"), encoding="utf-8") as f:
            third_party = f.read()
        carried, _, system = third_party.partition(
            "Libraries of the system, not carried in the program")
        for part in ("Third-party code in geometry-quiz", "HarfBuzz", "libstdc++.a"):
            self.assertIn(part, carried)
        # FreeType is the system's (NEEDED libfreetype.so.6), though zlib's sources share names
        # with files in Qt's copy of it.
        self.assertNotIn("Freetype", carried)
        for library in ("libfreetype", "libfontconfig", "libxcb"):
            self.assertIn(library, system)
        with open(os.path.join(self.folder, "LICENSE.Qt.txt"), encoding="utf-8") as f:
            # Built with Debian's patches, whose security fixes include one to Qt Gui's colours.
            self.assertIn("\n  upstream_cve-2025-5992_input_range_qcolortransformation.diff\n",
                          f.read())

    def test_the_readmes_check_of_the_download(self):
        """The README's command, run as a teacher runs it beside the download, says «ЦЕЛ» of
        the archive, and «ПОВРЕЖДЁН» of one spoilt on the way."""
        with open(os.path.join(self.folder, "README.txt"), encoding="utf-8") as f:
            (command,) = [line.strip() for line in f if line.strip().startswith("sha256sum ")]
        downloads = tempfile.mkdtemp(prefix="quiz-downloads-")
        self.addCleanup(shutil.rmtree, downloads, True)
        for name in (ARCHIVE, os.path.join(os.path.dirname(ARCHIVE), "SHA256SUMS")):
            shutil.copy(name, downloads)
        russian = dict(os.environ, LC_ALL="ru_RU.UTF-8")
        checked = subprocess.run(command.split(), cwd=downloads, env=russian,
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
        self.assertEqual(checked.stdout, f"{os.path.basename(ARCHIVE)}: ЦЕЛ\n")
        with open(os.path.join(downloads, os.path.basename(ARCHIVE)), "ab") as spoilt:
            spoilt.write(b"\0")
        checked = subprocess.run(command.split(), cwd=downloads, env=russian,
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 1)
        self.assertIn("ПОВРЕЖДЁН", checked.stdout)

    def test_the_readmes_way_round_a_stick_that_runs_nothing(self):
        """A FAT32 stick keeps no permission to run: the program copied there cannot be run
        itself, and the README's command, through the system's loader, still starts it (with
        no display here, to its own words and exit code 2)."""
        with open(os.path.join(self.folder, "README.txt"), encoding="utf-8") as f:
            (command,) = [line.split() for line in f if line.strip().startswith("/lib64/")]
        stick = tempfile.mkdtemp(prefix="quiz-stick-")
        self.addCleanup(shutil.rmtree, stick, True)
        copied = os.path.join(stick, command[1])
        os.makedirs(os.path.dirname(copied))
        shutil.copyfile(self.program, copied)  # the mode as FAT32 shows it: no x bit
        env = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        with self.assertRaises(PermissionError):
            subprocess.run([copied], env=env, capture_output=True)
        done = subprocess.run(command, cwd=stick, env=env, capture_output=True, text=True,
                              timeout=30)
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("нужен графический сеанс", done.stderr)

    def test_needs_only_what_every_desktop_has(self):
        dynamic = subprocess.run(["objdump", "-T", self.program], check=True,
                                 capture_output=True, text=True).stdout
        versions = {tuple(int(n) for n in v.split("."))
                    for v in re.findall(r"GLIBC_(\d+\.\d+(?:\.\d+)?)", dynamic)}
        newest = max(versions)
        print(f"\nhighest GLIBC_ version needed: {'.'.join(map(str, newest))}", file=sys.stderr)
        self.assertLessEqual(newest[:2], OLDEST_GLIBC)
        headers = subprocess.run(["objdump", "-p", self.program], check=True,
                                 capture_output=True, text=True).stdout
        needed = re.findall(r"NEEDED\s+(\S+)", headers)
        self.assertEqual([n for n in needed if not ALLOWED.match(n)], [])
        size = os.path.getsize(self.program)
        windows = os.path.join("build-windows", "geometry-quiz.exe")
        beside = (f", the Windows geometry-quiz.exe {os.path.getsize(windows) / 1e6:.1f} MB"
                  if os.path.exists(windows) else "")
        print(f"portable geometry-quiz {size / 1e6:.1f} MB{beside}", file=sys.stderr)

    def test_draws_the_packaged_programs_screens(self):
        """The same faces, colours and layout: the three screens, answered as a student would,
        drawn pixel for pixel as the Debian 13 program draws them with the same Qt 6.8.2, in the
        Debian 13 root the Linux tests share."""
        root = subprocess.run(["scripts/debian-root.sh", "trixie"], check=True,
                              capture_output=True, text=True).stdout.strip()
        inside = os.path.join(root, "opt", "quiz-portable")
        shutil.rmtree(inside, ignore_errors=True)
        shutil.copytree(self.folder, inside)
        self.addCleanup(shutil.rmtree, inside, True)
        shots = os.path.join("build", "portable-screens")
        shutil.rmtree(shots, ignore_errors=True)
        for name, program in (("packaged", PACKAGED), ("portable", "/opt/quiz-portable/geometry-quiz")):
            done = roots.run(root, "python3", "-m", "tools.screenshots", program,
                             os.path.join(shots, name))
            self.assertEqual(done.returncode, 0, done.stdout[-2000:] + done.stderr[-2000:])
        for screen in ("question1.png", "question2.png", "question3.png"):
            compared = subprocess.run(
                ["compare", "-metric", "AE", *(os.path.join(shots, name, screen)
                                               for name in ("packaged", "portable")), "null:"],
                capture_output=True, text=True)
            self.assertEqual(compared.stderr.strip(), "0", f"{screen}: pixels differ")


class PortableInOtherSystems(unittest.TestCase):
    """Whole student runs, and a screen reader, in plain Debian 11 and 13 roots: no Qt there."""

    def in_root(self, root, *command):
        done = roots.run(root, *command)
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-4000:])
        return done.stdout

    def test_whole_runs_in_debian_11_and_13(self):
        folder = unpacked(self)
        for release in ("bullseye", "trixie"):
            with self.subTest(release=release):
                root = roots.plain_copy(self, release)
                self.in_root(root, "apt-get", "update", "-qq")
                self.in_root(root, "apt-get", "install", "-y", "-qq", "--no-install-recommends",
                             *LIBRARIES, *TOOLS)
                qt = self.in_root(root, "sh", "-c", "dpkg -l | grep -i qt || true")
                self.assertNotIn("libqt", qt)
                shutil.copytree(folder, os.path.join(root, "opt", os.path.basename(folder)))
                # The menu entries as the README makes them, word for word, for everyone and
                # for one user, on a system that has none of their folders yet.
                with open(os.path.join(folder, "README.txt"), encoding="utf-8") as f:
                    readme = f.read()
                for heading in ("Пункт в меню для всех пользователей", "Для одного пользователя"):
                    self.in_root(root, "sh", "-ec", "cd /opt\n" + "\n".join(
                        readme_commands(readme, heading)))
                for installed in ("usr/local/bin/geometry-quiz", "root/.local/bin/geometry-quiz",
                                  "usr/local/share/applications/org.example.geometryquiz.desktop",
                                  "root/.local/share/icons/hicolor/256x256/apps/"
                                  "org.example.geometryquiz.png"):
                    self.assertTrue(os.path.isfile(os.path.join(root, installed)), installed)
                # One user's entry starts the program by its whole path: ~/.local/bin may not be
                # in PATH until the next login.
                with open(os.path.join(root, "root/.local/share/applications/"
                                       "org.example.geometryquiz.desktop"), encoding="utf-8") as f:
                    self.assertIn("\nExec=/root/.local/bin/geometry-quiz\n", f.read())
                missing = self.in_root(root, "sh", "-c", "ldd /usr/local/bin/geometry-quiz")
                self.assertNotIn("not found", missing)
                self.in_root(root, "python3", "-m", "tests.e2e.test_student_runs",
                             "/usr/local/bin/geometry-quiz",
                             "StudentRuns.test_whole_run_with_right_answers_ends_with_exit",
                             "StudentRuns.test_whole_run_by_keyboard_alone")
                self.in_root(root, "tests/e2e/private-session.sh", "python3", "-m",
                             "tests.e2e.test_screen_reader", "/usr/local/bin/geometry-quiz")


if __name__ == "__main__":
    ARCHIVE, PACKAGED = sys.argv[1:3]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
