# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The arm64 and armhf packages in dist/, as a Raspberry Pi runs them: each installed into a
Debian root with its architecture's libraries, its program started through qemu-user (with the
emulator and its library prefix named: no binfmt handler is registered on the machine), and
put through the amd64 program's student runs, screen reader and Wayland tests; its screens are
compared with the amd64 package's, drawn in the same root.

The slowest suites run once per architecture, on Debian 12, which Raspberry Pi OS is; the
Debian 13 packages are installed and go through one whole run.

Usage: python3 -m tests.packaging.test_arm_packages DIST_DIR VERSION   (after ./build-packages.sh;
from the source tree's top, as root)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from tests.packaging import roots

DIST = VERSION = None
RELEASES = {"bookworm": 12, "trixie": 13}
ARCHITECTURES = ("arm64", "armhf")
# The most a channel of a pixel may differ from the amd64 program's: armhf's floating point
# rounds a glyph's edge one level apart at a few pixels; arm64 draws the very same pixels.
TOLERANCE = {"arm64": 0, "armhf": 1}
# What the runs use, for the machine's own architecture.
TOOLS = ["xvfb", "xauth", "xdotool", "xclip", "openbox", "x11-utils", "x11-xserver-utils",
         "python3", "python3-xlib", "imagemagick", "dbus", "dbus-daemon", "at-spi2-core",
         "python3-pyatspi", "weston", "locales"]


def package(release, arch):
    return os.path.join(DIST, f"geometry-quiz_{VERSION}+deb{RELEASES[release]}_{arch}.deb")


def dependencies(deb):
    """The package names of a .deb's Depends and Recommends (the first of alternatives)."""
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Depends", "Recommends"], check=True,
                            capture_output=True, text=True).stdout
    return sorted({re.match(r"\s*([^\s:(|]+)", part).group(1)
                   for line in fields.splitlines()
                   for part in line.split(":", 1)[1].split(",") if part.strip()})


class ArmPackages(unittest.TestCase):
    def in_root(self, root, *command):
        done = roots.run(root, *command)
        self.assertEqual(done.returncode, 0,
                         f"{command}:\n{done.stdout[-4000:]}{done.stderr[-4000:]}")
        return done.stdout

    def installed(self, release, arch):
        """A root of `release` with `arch`'s package installed (scripts/arm-root.sh), the
        machine's own amd64 package of that release unpacked in /opt/amd64 beside it, its
        libraries installed too, and the program started through qemu-user's wrapper."""
        scratch = tempfile.mkdtemp(prefix=f"quiz-{release}-{arch}-")
        self.addCleanup(shutil.rmtree, scratch, True)
        native = package(release, "amd64")
        made = subprocess.run(["scripts/arm-root.sh", release, package(release, arch),
                               os.path.join(scratch, "root"), *TOOLS, *dependencies(native)],
                              capture_output=True, text=True, timeout=1200)
        self.assertEqual(made.returncode, 0, made.stderr[-4000:])
        root = made.stdout.strip()
        status = self.in_root(root, "dpkg-query", "-W", "-f=${Status} ${Version} ${Architecture}",
                              "geometry-quiz")
        self.assertEqual(status, f"install ok installed {VERSION}+deb{RELEASES[release]} {arch}")
        self.in_root(root, "dpkg-deb", "-x", "/src/" + native, "/opt/amd64")
        for locale in ("ru_RU", "en_US"):
            self.in_root(root, "localedef", "-i", locale, "-c", "-f", "UTF-8",
                         "-A", "/usr/share/locale/locale.alias", f"{locale}.UTF-8")
        return root, f"/usr/local/bin/geometry-quiz-{arch}"

    def in_session(self, root, module, program, *tests):
        return self.in_root(root, "tests/e2e/private-session.sh", "python3", "-m", module,
                            program, *tests)

    def assert_same_screens(self, root, program, arch):
        shots = {}
        for name, executable in (("amd64", "/opt/amd64/usr/bin/geometry-quiz"), (arch, program)):
            self.in_root(root, "python3", "-m", "tools.screenshots", executable, f"/root/{name}")
            shots[name] = os.path.join(root, "root", name)
        from PIL import Image, ImageChops
        for screen in ("question1.png", "question2.png", "question3.png"):
            with self.subTest(screen=screen), \
                    Image.open(os.path.join(shots["amd64"], screen)) as native, \
                    Image.open(os.path.join(shots[arch], screen)) as emulated:
                self.assertEqual(native.size, emulated.size)
                difference = ImageChops.difference(native.convert("RGB"), emulated.convert("RGB"))
                largest = max(high for _, high in difference.getextrema())
                differing = sum(1 for pixel in difference.getdata() if any(pixel))
                print(f"\n{arch} {screen}: {differing} pixels differ, by at most {largest}",
                      file=sys.stderr)
                self.assertLessEqual(largest, TOLERANCE[arch])

    def test_debian_12_packages_as_a_pi_runs_them(self):
        for arch in ARCHITECTURES:
            with self.subTest(arch=arch):
                root, program = self.installed("bookworm", arch)
                self.in_session(root, "tests.e2e.test_student_runs", program)
                self.in_session(root, "tests.e2e.test_screen_reader", program)
                self.in_session(root, "tests.e2e.test_wayland", program)
                self.assert_same_screens(root, program, arch)

    def test_debian_13_packages_install_and_run(self):
        for arch in ARCHITECTURES:
            with self.subTest(arch=arch):
                root, program = self.installed("trixie", arch)
                self.in_session(root, "tests.e2e.test_student_runs", program,
                                "StudentRuns.test_whole_run_with_right_answers_ends_with_exit")


if __name__ == "__main__":
    DIST, VERSION = sys.argv[1:3]
    del sys.argv[1:3]
    unittest.main(verbosity=2)
