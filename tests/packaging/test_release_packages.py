# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The packages in dist/, as an administrator installs them: each with apt into a plain root of
its own Debian release, its autopkgtest run there by Debian's own autopkgtest (debian/tests/,
as Debian's CI runs it against the installed package), then purged.

Usage: python3 -m tests.packaging.test_release_packages DIST_DIR VERSION   (after
./build-packages.sh; from the source tree's top, as root)
"""

import os
import re
import sys
import unittest

from tests.packaging import roots

DIST = VERSION = None
RELEASES = {"bookworm": 12, "trixie": 13}

# The package's own tests, from the source's debian/tests/, against what is installed.
AUTOPKGTEST = """
mkdir -p /tmp/source && cp -r /src/debian /tmp/source/
LANG=C.UTF-8 autopkgtest --no-built-binaries /tmp/source -- null
"""


def readme_choice():
    """The teachers' READMEs' way to the file: the commands that name the architecture and the
    release, and which Debian each release name is."""
    with open(os.path.join(os.path.dirname(__file__), "..", "..", "resources", "teacher",
                           "choosing.txt"), encoding="utf-8") as f:
        text = " ".join(f.read().split())
    architecture = re.search(r"команда (dpkg --print-architecture)", text)[1]
    release = re.search(r"команда (grep VERSION_CODENAME /etc/os-release)", text)[1]
    numbers = dict(re.findall(r"(\w+)\s—(?: это)? Debian (\d+)", text))
    return architecture.split(), release.split(), numbers


class ReleasePackages(unittest.TestCase):
    def in_root(self, root, *command):
        return roots.run(root, *command)

    def assert_ran(self, done):
        self.assertEqual(done.returncode, 0, done.stdout[-3000:] + done.stderr[-3000:])
        return done.stdout

    def test_each_installs_starts_and_purges(self):
        for release, number in RELEASES.items():
            with self.subTest(release=release):
                root = roots.plain_copy(self, release)
                # The file the READMEs' commands choose for this system.
                architecture, codename, numbers = readme_choice()
                arch = self.assert_ran(self.in_root(root, *architecture)).strip()
                named = self.assert_ran(self.in_root(root, *codename)).strip()
                self.assertEqual(named, f"VERSION_CODENAME={release}")
                self.assertEqual((numbers.get(release), arch), (str(number), "amd64"))
                deb = f"/src/{DIST}/geometry-quiz_{VERSION}+deb{number}_{arch}.deb"
                self.assert_ran(self.in_root(root, "apt-get", "update", "-qq"))
                self.assert_ran(self.in_root(root, "apt-get", "install", "-y", "-qq", deb))
                installed = self.assert_ran(self.in_root(
                    root, "dpkg-query", "-W", "-f=${Version}", "geometry-quiz"))
                self.assertEqual(installed, f"{VERSION}+deb{number}")
                self.assert_ran(self.in_root(root, "apt-get", "install", "-y", "-qq",
                                             "--no-install-recommends", "autopkgtest"))
                tested = self.in_root(root, "sh", "-c", AUTOPKGTEST)
                self.assert_ran(tested)
                self.assertRegex(tested.stdout + tested.stderr, r"starts\s+PASS")
                self.assert_ran(self.in_root(root, "apt-get", "purge", "-y", "-qq",
                                             "geometry-quiz"))
                self.assertFalse(os.path.exists(os.path.join(root, "usr/bin/geometry-quiz")))
                self.assertFalse(os.path.exists(
                    os.path.join(root, "usr/share/doc/geometry-quiz")))


if __name__ == "__main__":
    DIST, VERSION = sys.argv[1:3]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
