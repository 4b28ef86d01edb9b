# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The Windows program's end-to-end tests under Wine: a test case mixes this in beside
unittest.TestCase for a Wine prefix of its own, made once, and a fresh X desktop for each test,
with `env` what a program started on it runs with (the Russian locale)."""

import os
import shutil
import subprocess
import tempfile

from tests.e2e.desktop import Desktop

HERE = os.path.dirname(os.path.abspath(__file__))


class WineDesktop:
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="quiz-wine-")
        cls.prefix = os.path.join(cls.scratch, "prefix")
        subprocess.run([os.path.join(HERE, "..", "wine", "new-prefix.sh"), cls.prefix], check=True)

    @classmethod
    def tearDownClass(cls):
        subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=cls.prefix),
                       check=False)
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.env = dict(self.desktop.env, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        LANG="ru_RU.UTF-8", LC_ALL="ru_RU.UTF-8")
        # Every program of the prefix ended before the desktop goes.
        self.addCleanup(subprocess.run, ["wineserver", "-w"], env=self.env, check=False,
                        timeout=60)
