# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Debian roots for the tests that install into a system as a school would (from the source
tree's top, as root)."""

import os
import shutil
import subprocess
import tempfile


def plain_copy(test, release):
    """A copy of a plain root of `release` (scripts/debian-root.sh), removed after `test`."""
    plain = subprocess.run(["scripts/debian-root.sh", release, "plain"], check=True,
                           capture_output=True, text=True).stdout.strip()
    scratch = tempfile.mkdtemp(prefix=f"quiz-{release}-")
    test.addCleanup(shutil.rmtree, scratch, True)
    root = os.path.join(scratch, "root")
    subprocess.run(["cp", "-a", plain, root], check=True)
    return root


def run(root, *command):
    """`command` run inside `root` (scripts/in-root.sh), bounded in time."""
    return subprocess.run(["scripts/in-root.sh", root, *command], capture_output=True,
                          text=True, timeout=1200)
