# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The corresponding source the licences point to: the files the program was built from (the
commit, or the work tree where it differs), and the same archive from every build of them.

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

    def test_a_checkout_packs_what_its_build_reads(self):
        clone = os.path.join(self.scratch, "clone")
        subprocess.run(["git", "clone", "-q", SOURCE, clone], check=True)
        commit = subprocess.run(["git", "-C", clone, "rev-parse", "HEAD"], check=True,
                                capture_output=True, text=True).stdout.strip()
        archive = os.path.join(self.scratch, "a.tar.gz")
        first = pack(clone, archive)
        with tarfile.open(archive) as tar:
            self.assertEqual(tar.pax_headers.get("comment"), commit)  # git archive's own
        os.utime(os.path.join(clone, "README.md"), (0, 0))
        self.assertEqual(pack(clone, os.path.join(self.scratch, "b.tar.gz")), first)

        # Changes not committed are in the program built from the tree, so in its source too.
        with open(os.path.join(clone, "app", "main.cpp"), "ab") as f:
            f.write(b"// not committed\n")
        with open(os.path.join(clone, "untracked.txt"), "w") as f:
            f.write("not committed either\n")
        os.remove(os.path.join(clone, "README.md"))
        os.makedirs(os.path.join(clone, "build-here"))
        with open(os.path.join(clone, "build-here", "CMakeCache.txt"), "w") as f:
            f.write("ignored\n")
        changed = os.path.join(self.scratch, "c.tar.gz")
        told = subprocess.run([sys.executable, "tools/source_archive.py", clone, changed,
                               "geometry-quiz"], check=True, capture_output=True, text=True).stderr
        self.assertIn("differs from its commit", told)
        self.assertTrue(self.member(changed, "geometry-quiz/app/main.cpp")
                        .endswith(b"// not committed\n"))
        self.assertEqual(self.member(changed, "geometry-quiz/untracked.txt"),
                         b"not committed either\n")
        self.assertIsNone(self.member(changed, "geometry-quiz/README.md"))
        self.assertIsNone(self.member(changed, "geometry-quiz/build-here/CMakeCache.txt"))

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
