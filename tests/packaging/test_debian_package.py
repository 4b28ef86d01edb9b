# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The Debian source and binary packages of one release, as scripts/debian-package.sh built
them from the commit's source in a root with their Build-Depends alone: their fields, lintian,
the unit tests in the build, the installed files, and the installed program started.

Usage: test_debian_package.py BUILD_DIR VERSION   (BUILD_DIR: build-packages/RELEASE-ARCH; in a
root of that release, with the test packages: scripts/install-deps.sh test)
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from tests.e2e.desktop import Desktop
from tests.packaging import appstream

BUILT = None
VERSION = None
APP_ID = "org.example.geometryquiz"


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="quiz-deb-")
        with open(os.path.join(BUILT, "build.log"), encoding="utf-8", errors="replace") as f:
            cls.log = f.read()
        debs = glob.glob(os.path.join(BUILT, f"geometry-quiz_{VERSION}_*.deb"))
        cls.deb = debs[0] if len(debs) == 1 else None
        cls.root = os.path.join(cls.scratch, "root")
        if cls.deb:
            subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        self.assertIsNotNone(self.deb, os.listdir(BUILT))

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], check=True,
                              capture_output=True, text=True).stdout.strip()

    def test_control_fields(self):
        self.assertEqual(self.field("Package"), "geometry-quiz")
        self.assertEqual(self.field("Version"), VERSION)
        self.assertEqual(self.field("Section"), "education")
        depends = self.field("Depends")
        for needed in ("qt6-translations-l10n", "qt6-qpa-plugins", "libqt6widgets6"):
            self.assertIn(needed, depends)
        self.assertNotIn("fonts-", depends)  # the program carries its own faces
        # The package the embedded faces came from: fonts-liberation2 on Debian 12, and
        # fonts-liberation on Debian 13, where fonts-liberation2 is an empty package.
        face = next(path for path in (f"/usr/share/fonts/truetype/{folder}/LiberationSerif-Regular.ttf"
                                      for folder in ("liberation2", "liberation"))
                    if os.path.exists(path))
        owner = subprocess.run(["dpkg-query", "-S", face], check=True, capture_output=True,
                               text=True).stdout.split(":")[0]
        fonts = subprocess.run(["dpkg-query", "-W", "-f=${Version}", owner],
                               check=True, capture_output=True, text=True).stdout
        self.assertEqual(self.field("Built-Using"), f"{owner} (= {fonts})")
        # A Wayland session gets a native window rather than XWayland's.
        self.assertIn("qt6-wayland", self.field("Recommends"))

    def test_unit_tests_ran_in_the_build(self):
        self.assertRegex(self.log, r"100% tests passed, 0 tests failed out of \d+")
        self.assertIn("Label Time Summary:\nunit", self.log)

    def test_lintian_finds_no_error_or_warning(self):
        # The .changes of a full build names the source package and the binary one.
        changes = glob.glob(os.path.join(BUILT, "*.changes"))
        self.assertTrue(glob.glob(os.path.join(BUILT, "*.dsc")))
        checked = subprocess.run(["lintian", "--fail-on", "error,warning", *changes],
                                 capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_installed_files(self):
        for relative in ["usr/bin/geometry-quiz",
                         f"usr/share/applications/{APP_ID}.desktop",
                         f"usr/share/metainfo/{APP_ID}.metainfo.xml",
                         "usr/share/man/man1/geometry-quiz.1.gz",
                         "usr/share/man/ru/man1/geometry-quiz.1.gz",
                         "usr/share/doc/geometry-quiz/copyright",
                         "usr/share/doc/geometry-quiz/README.ru",
                         "usr/share/doc/geometry-quiz/LICENSE.fonts-liberation"] + \
                [f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in (16, 32, 48, 64, 128, 256)]:
            self.assertTrue(os.path.isfile(os.path.join(self.root, relative)), relative)
        desktop = os.path.join(self.root, f"usr/share/applications/{APP_ID}.desktop")
        checked = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
        metainfo = os.path.join(self.root, f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        code, said = appstream.validate(metainfo)
        self.assertEqual(code, 0, said)

    def test_installed_program_starts_and_ends(self):
        desktop = Desktop()
        self.addCleanup(desktop.close)
        program = subprocess.Popen([os.path.join(self.root, "usr/bin/geometry-quiz")],
                                   env=desktop.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: program.poll() is None and program.kill())
        window = desktop.window("вопрос 1")
        desktop.xdotool("windowactivate", "--sync", window)
        desktop.close_by_keyboard(window)
        self.assertEqual(program.wait(timeout=10), 0)


if __name__ == "__main__":
    BUILT, VERSION = sys.argv[1:3]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
