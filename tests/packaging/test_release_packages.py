# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The packages in dist/, as an administrator installs them: each with apt into a plain root of
its own Debian release, started once in an X server, then purged.

Usage: python3 -m tests.packaging.test_release_packages DIST_DIR VERSION   (after
./build-packages.sh; from the source tree's top, as root)
"""

import os
import sys
import unittest

from tests.packaging import roots

DIST = VERSION = None
RELEASES = {"bookworm": 12, "trixie": 13}

# Inside the root: an X server, the program's first window shown, then both ended. Each wait is
# bounded: a program that does not start fails the test instead of holding it up.
START_ONCE = """
Xvfb -displayfd 3 -nolisten tcp 3>/tmp/display 2>/dev/null & server=$!
tries=0
until [ -s /tmp/display ] || [ $tries -ge 600 ]; do sleep 0.1; tries=$((tries + 1)); done
export DISPLAY=:$(cat /tmp/display)
geometry-quiz & program=$!
timeout 60 xdotool search --sync --onlyvisible --name '^вопрос 1$' >/dev/null
shown=$?
kill "$program" "$server"
exit $shown
"""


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
                deb = f"/src/{DIST}/geometry-quiz_{VERSION}+deb{number}_amd64.deb"
                self.assert_ran(self.in_root(root, "apt-get", "update", "-qq"))
                self.assert_ran(self.in_root(root, "apt-get", "install", "-y", "-qq", deb))
                installed = self.assert_ran(self.in_root(
                    root, "dpkg-query", "-W", "-f=${Version}", "geometry-quiz"))
                self.assertEqual(installed, f"{VERSION}+deb{number}")
                self.assert_ran(self.in_root(root, "apt-get", "install", "-y", "-qq",
                                             "--no-install-recommends", "xvfb", "xdotool"))
                self.assert_ran(self.in_root(root, "sh", "-c", START_ONCE))
                self.assert_ran(self.in_root(root, "apt-get", "purge", "-y", "-qq",
                                             "geometry-quiz"))
                self.assertFalse(os.path.exists(os.path.join(root, "usr/bin/geometry-quiz")))
                self.assertFalse(os.path.exists(
                    os.path.join(root, "usr/share/doc/geometry-quiz")))


if __name__ == "__main__":
    DIST, VERSION = sys.argv[1:3]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
