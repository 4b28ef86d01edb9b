# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The check that every artefact comes out the same when built again: it passes on a build that
does, and fails on each fault it is there to find, shown on a tiny project whose build plants
them one at a time.

Usage: python3 -m tests.packaging.test_rebuild_and_compare SOURCE_DIR   (needs root: the second
build runs under a host name of its own)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

# The tiny project's build: two artefacts and their sums, and the fault $FAULT names.
BUILD = r"""#!/bin/bash
set -euo pipefail
mkdir -p dist
echo program >dist/quiz.zip
echo source >dist/quiz-source.tar.gz
case "${FAULT:-}" in
time-zone) date +%Z >>dist/quiz.zip ;;                # a build that writes its time zone
missing) [[ $(umask) == 0002 ]] || echo extra >dist/extra.txt ;;
esac
scripts/checksums.sh
[[ "${FAULT:-}" != stale ]] || echo later >>dist/quiz.zip  # changed after its sum was taken
"""


class RebuildAndCompare(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="quiz-rebuild-")
        self.addCleanup(shutil.rmtree, self.scratch, True)
        self.project = os.path.join(self.scratch, "project")
        os.makedirs(os.path.join(self.project, "scripts"))
        for script in ("rebuild-and-compare.sh", "checksums.sh", "apt-install.sh"):
            shutil.copy(os.path.join(SOURCE, "scripts", script),
                        os.path.join(self.project, "scripts"))
        for name, text in (("build.sh", BUILD), ("fails.sh", "#!/bin/sh\nexit 1\n")):
            with open(os.path.join(self.project, name), "w") as f:
                f.write(text)
            os.chmod(os.path.join(self.project, name), 0o755)
        with open(os.path.join(self.project, ".gitignore"), "w") as f:
            f.write("/dist/\n")
        git = ["git", "-C", self.project, "-c", "user.name=quiz", "-c", "user.email=quiz@invalid"]
        subprocess.run(git + ["init", "-q"], check=True)
        subprocess.run(git + ["add", "."], check=True)
        subprocess.run(git + ["commit", "-q", "-m", "tiny"], check=True)
        self.second = os.path.join(self.scratch, "second")
        os.makedirs(self.second)

    def check(self, fault="", commands=("./build.sh",)):
        """Builds the tiny project, then again, and compares; returns the exit status of the
        step that ended it and what the script printed."""
        env = dict(os.environ, FAULT=fault, TZ="UTC")
        subprocess.run(["./build.sh"], cwd=self.project, env=env, check=True)
        script = os.path.join(self.project, "scripts", "rebuild-and-compare.sh")
        printed = ""
        for step in (["build", self.second, *commands], ["compare", self.second]):
            run = subprocess.run([script, *step], env=env, capture_output=True, text=True)
            printed += run.stdout + run.stderr
            if run.returncode != 0:
                return run.returncode, printed
        return 0, printed

    def test_the_same_build_passes_with_the_arm_packages_built_once(self):
        with open(os.path.join(self.project, "build.sh"), "a") as f:
            f.write("[[ $(umask) == 0002 ]] || touch dist/quiz_1_arm64.deb dist/quiz_1_armhf.deb\n"
                    "scripts/checksums.sh\n")
        status, printed = self.check()
        self.assertEqual(status, 0, printed)
        self.assertIn("built twice: 2 artefacts identical, 0 different", printed)

    def test_each_fault_fails_it(self):
        for fault, commands, said in [
            ("time-zone", ("./build.sh",), "differs: quiz.zip"),
            ("missing", ("./build.sh",), "< extra.txt"),
            ("stale", ("./build.sh",), "SHA256SUMS does not check"),
            ("", ("./fails.sh", "./build.sh"), "failed: ./fails.sh"),
        ]:
            with self.subTest(fault=fault or "a failing command"):
                shutil.rmtree(self.second)
                os.makedirs(self.second)
                shutil.rmtree(os.path.join(self.project, "dist"), ignore_errors=True)
                status, printed = self.check(fault, commands)
                self.assertNotEqual(status, 0, printed)
                self.assertIn(said, printed)


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
