# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The corresponding source the licences point to: the commit built, not the work tree, and the
same archive from every build of it.

Usage: python3 -m tests.packaging.test_source_archive SOURCE_DIR   (from the source tree's top)
"""

import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest

SOURCE = None


def pack(source, archive):
    subprocess.run([sys.executable, "tools/source_archive.py", source, archive, "geometry-quiz"],
                   check=True)
    with open(archive, "rb") as f:
        return f.read()


class SourceArchive(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="quiz-source-")
        self.addCleanup(shutil.rmtree, self.scratch, True)

    def member(self, archive, name):
        with tarfile.open(archive) as tar:
            names = tar.getnames()
            return tar.extractfile(name).read() if name in names else None

    def test_a_checkout_packs_its_commit_whatever_the_work_tree_holds(self):
        clone = os.path.join(self.scratch, "clone")
        subprocess.run(["git", "clone", "-q", SOURCE, clone], check=True)
        committed = subprocess.run(["git", "-C", clone, "show", "HEAD:app/main.cpp"], check=True,
                                   capture_output=True).stdout
        with open(os.path.join(clone, "app", "main.cpp"), "ab") as f:
            f.write(b"// not committed\n")
        with open(os.path.join(clone, "untracked.txt"), "w") as f:
            f.write("not committed either\n")
        archive = os.path.join(self.scratch, "a.tar.gz")
        first = pack(clone, archive)
        self.assertEqual(self.member(archive, "geometry-quiz/app/main.cpp"), committed)
        self.assertIsNone(self.member(archive, "geometry-quiz/untracked.txt"))
        os.utime(os.path.join(clone, "README.md"), (0, 0))
        self.assertEqual(pack(clone, os.path.join(self.scratch, "b.tar.gz")), first)

    def test_an_unpacked_archive_packs_the_same_at_any_time_and_umask(self):
        archive = os.path.join(self.scratch, "from-git.tar.gz")
        pack(SOURCE, archive)
        packs = []
        for number, umask in enumerate((0o022, 0o002)):
            tree = os.path.join(self.scratch, f"tree-{number}")
            old = os.umask(umask)
            try:
                with tarfile.open(archive) as tar:
                    tar.extractall(tree)
            finally:
                os.umask(old)
            top = os.path.join(tree, "geometry-quiz")
            os.utime(os.path.join(top, "README.md"), (number * 1000, number * 1000))
            os.makedirs(os.path.join(top, "build"))  # a build folder is never packed
            with open(os.path.join(top, "build", "CMakeCache.txt"), "w") as f:
                f.write(f"built {number}\n")
            packs.append(pack(top, os.path.join(self.scratch, f"again-{number}.tar.gz")))
        self.assertEqual(packs[0], packs[1])
        with tarfile.open(os.path.join(self.scratch, "again-0.tar.gz")) as tar:
            names = tar.getnames()
        self.assertIn("geometry-quiz/app/main.cpp", names)
        self.assertFalse([n for n in names if n.startswith("geometry-quiz/build/")])


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
