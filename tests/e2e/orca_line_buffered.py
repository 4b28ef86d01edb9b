# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Runs Orca with its debug file written a line at a time, so that each utterance is in the
file as it is spoken (Orca writes the file in blocks). The arguments are Orca's."""

import builtins
import os
import runpy
import sys

# Orca's own modules, not this folder's (whose orca.py is the tests' helper).
sys.path.remove(os.path.dirname(os.path.abspath(__file__)))

debug_file = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file="))
plain_open = builtins.open


def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
