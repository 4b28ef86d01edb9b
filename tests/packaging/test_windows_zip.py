# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""What a teacher unpacks from the Windows zip: a README every Notepad shows, the licences of
everything inside, and where the corresponding source is.

Usage: test_windows_zip.py SOURCE_DIR DIST_DIR VERSION
"""

import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile

SOURCE = DIST = VERSION = None


class WindowsZip(unittest.TestCase):
    def setUp(self):
        self.name = f"geometry-quiz-{VERSION}-windows-x86_64"
        self.zip = zipfile.ZipFile(os.path.join(DIST, self.name + ".zip"))
        self.addCleanup(self.zip.close)

    def read(self, member):
        return self.zip.read(f"{self.name}/{member}")

    def test_contents(self):
        self.assertEqual(sorted(n.split("/", 1)[1] for n in self.zip.namelist() if "/" in n
                                and not n.endswith("/")),
                         ["LICENSE.Qt.txt", "LICENSE.fonts-liberation.txt",
                          "LICENSE.third-party.txt", "LICENSE.txt", "README.txt",
                          "geometry-quiz.exe"])

    def test_readme_is_for_every_notepad(self):
        data = self.read("README.txt")
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), "not CRLF throughout")
        text = data.decode("utf-8-sig")
        for needed in (VERSION, "1809", "64-разрядная", "«Подробнее»",
                       "«Выполнить в любом случае»", f"geometry-quiz-{VERSION}-source.tar.gz",
                       "qt6-base 6.", "«Разблокировать»", "3,5"):
            self.assertIn(needed, text)
        self.assertNotIn("76,5", text)  # beside question 3's right answer, it would mislead

    def test_licences_of_everything_linked_in(self):
        third_party = self.read("LICENSE.third-party.txt").decode("utf-8")
        for part in ("Freetype", "LibJPEG", "LibPNG", "zlib", "PCRE2", "HarfBuzz",
                     "Conversion Routines for IEEE Doubles", "winpthreads", "libstdc++.a"):
            self.assertIn(part, third_party)
        qt = self.read("LICENSE.Qt.txt").decode("utf-8")
        self.assertIn("GNU LESSER GENERAL PUBLIC LICENSE", qt)
        self.assertIn("-static", qt)  # the options Qt was configured with
        # Built with Debian's patches, whose security fixes include one to Qt Gui's colours.
        self.assertIn("\n  upstream_cve-2025-5992_input_range_qcolortransformation.diff\n",
                      qt.replace("\r\n", "\n"))

    def test_notice_names_the_program(self):
        third_party = self.read("LICENSE.third-party.txt").decode("utf-8")
        self.assertTrue(third_party.startswith("Third-party code in geometry-quiz.exe\r\n"))

    def test_source_archive_lies_beside_the_zip_and_builds(self):
        """The corresponding source is what the repository holds, the build scripts the READMEs
        name included, and the program builds from it."""
        top = f"geometry-quiz-{VERSION}"
        with tarfile.open(os.path.join(DIST, f"{top}-source.tar.gz")) as tar:
            names = sorted(m.name[len(top) + 1:] for m in tar.getmembers() if m.isfile())
            unpacked = tempfile.mkdtemp(prefix="quiz-source-")
            self.addCleanup(shutil.rmtree, unpacked)
            tar.extractall(unpacked)
        listed = subprocess.run(["git", "-C", SOURCE, "ls-files"], check=True,
                                capture_output=True, text=True).stdout.split()
        self.assertEqual(names, sorted(listed))
        for needed in ("build-windows.sh", "build-web.sh", ".gitignore", "scripts/windows-qt.sh"):
            self.assertIn(needed, names)
        build = os.path.join(unpacked, "build")
        subprocess.run(["cmake", "-S", os.path.join(unpacked, top), "-B", build,
                        "-DBUILD_TESTING=OFF"], check=True, capture_output=True)
        subprocess.run(["cmake", "--build", build, "--parallel", str(os.cpu_count()),
                        "--target", "geometry-quiz"], check=True, capture_output=True)
        self.assertTrue(os.access(os.path.join(build, "geometry-quiz"), os.X_OK))

if __name__ == "__main__":
    SOURCE, DIST, VERSION = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main(verbosity=2)
