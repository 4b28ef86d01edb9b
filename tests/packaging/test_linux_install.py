# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The installed tree: what a Linux desktop finds where it looks.

Usage: test_linux_install.py BUILD_DIR APP_ID VERSION
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

from tests.packaging import appstream

BUILD = APP_ID = VERSION = None
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def installed_files():
    return ["bin/geometry-quiz",
            f"share/applications/{APP_ID}.desktop",
            f"share/metainfo/{APP_ID}.metainfo.xml"] + \
        [f"share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES] + \
        ["share/doc/geometry-quiz/LICENSE.fonts-liberation", "share/man/man1/geometry-quiz.1",
         "share/man/ru/man1/geometry-quiz.1"]


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


def library_search_path(binary):
    """The RPATH and RUNPATH entries of an executable, as readelf prints them."""
    dynamic = subprocess.run(["readelf", "-d", binary], check=True, capture_output=True,
                             text=True).stdout
    return [line for line in dynamic.splitlines() if "RPATH" in line or "RUNPATH" in line]


class LinuxInstall(unittest.TestCase):
    def test_no_library_search_path_of_its_own(self):
        # An empty entry means the current folder: a library placed where the quiz is started
        # would be loaded. The installed program takes the system's libraries only.
        self.assertEqual(library_search_path(os.path.join(BUILD, "geometry-quiz")), [])
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                           capture_output=True)
            self.assertEqual(library_search_path(os.path.join(prefix, "bin/geometry-quiz")), [])

    def test_install_puts_everything_in_its_standard_place(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                           capture_output=True)
            for relative in installed_files():
                self.assertTrue(os.path.isfile(os.path.join(prefix, relative)), relative)
            self.assertTrue(os.access(os.path.join(prefix, "bin/geometry-quiz"), os.X_OK))
            for size in ICON_SIZES:
                icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
                self.assertEqual(png_size(icon), (size, size))

            # desktop-file-validate exits 0 on some errors: any word from it is a failure.
            desktop = os.path.join(prefix, f"share/applications/{APP_ID}.desktop")
            checked = subprocess.run(["desktop-file-validate", desktop], capture_output=True,
                                     text=True)
            self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
            metainfo = os.path.join(prefix, f"share/metainfo/{APP_ID}.metainfo.xml")
            code, said = appstream.validate(metainfo)
            self.assertEqual(code, 0, said)
            with open(metainfo, encoding="utf-8") as f:
                text = f.read()
            self.assertIn(f'<release version="{VERSION}"', text)
            self.assertIn(f"<id>{APP_ID}</id>", text)
            self.assertNotIn("https://", text, "an address the quiz does not have")
            self.assert_russian_throughout(metainfo)

            with open(desktop, encoding="utf-8") as f:
                entry = dict(line.split("=", 1) for line in f.read().splitlines() if "=" in line)
            # Docks tie the window (WM_CLASS geometry-quiz on X11) to this entry by it.
            self.assertEqual(entry.get("StartupWMClass"), "geometry-quiz")

    def assert_russian_throughout(self, metainfo):
        """Every text a software centre shows has its Russian copy."""
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        root = ElementTree.parse(metainfo).getroot()
        for parent in [root, *root.iter("description"), *root.iter("screenshot")]:
            for tag in ("name", "summary", "p", "caption"):
                texts = [e for e in parent.findall(tag)]
                english = [e for e in texts if lang not in e.attrib]
                russian = [e for e in texts if e.attrib.get(lang) == "ru"]
                self.assertEqual(len(russian), len(english), f"{parent.tag}/{tag}")


if __name__ == "__main__":
    BUILD, APP_ID, VERSION = sys.argv[1:4]
    del sys.argv[1:4]
    unittest.main(verbosity=2)
