# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The AppStream validation both install tests run, with the installed AppStream's own rules."""

import re
import subprocess

# The quiz has no homepage yet, nor an address for its screenshots, and none is invented:
# AppStream 1.0 (Debian 13) warns of the missing url, which is known and said here rather than
# hidden. Older AppStream does not ask.
KNOWN = ["url-homepage-missing"]


def validate(metainfo):
    """appstreamcli's verdict on `metainfo`: its exit code and what it said."""
    version = subprocess.run(["appstreamcli", "--version"], capture_output=True,
                             text=True).stdout
    major = int(re.search(r"(\d+)\.\d+", version).group(1))
    overrides = [f"--override={tag}=info" for tag in KNOWN] if major >= 1 else []
    checked = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", *overrides,
                              metainfo], capture_output=True, text=True)
    return checked.returncode, checked.stdout + checked.stderr
