#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Cuts one of Debian's Liberation faces to the letters and signs the quiz shows and a Russian
student may type, with its hinting and every layout feature kept, so that what it draws is
drawn as before; and names the cut face anew, since the faces' licence (SIL OFL 1.1) reserves
the name Liberation for the faces as their authors made them.

Usage: cut_faces.py SOURCE.ttf CUT.ttf
"""

import sys

from fontTools import subset  # Debian's python3-fonttools
from fontTools.ttLib import TTFont

# What the cut face keeps, as ranges of code points: every letter, digit and sign of the screens
# and of what a student may type into an answer.
KEPT = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00FF),  # Latin-1: «», °, ±, ², ³, ·, ½, ×, ÷ among them
    (0x0400, 0x045F),  # Cyrillic, Ё and ё among them
    (0x2010, 0x205E),  # general punctuation: dashes, quotes, …, ′, ″
    (0x03C0, 0x03C0),  # π
    (0x20AC, 0x20AC), (0x20BD, 0x20BD),  # €, ₽
    (0x2116, 0x2116),  # №
    (0x2212, 0x2212), (0x2219, 0x221A), (0x221E, 0x221E),  # −, ∙, √, ∞
    (0x2248, 0x2248), (0x2260, 0x2260), (0x2264, 0x2265),  # ≈, ≠, ≤, ≥
    (0xFFFD, 0xFFFD),  # the replacement character
]
# The reserved name, and the cut faces' own (without its blank in a PostScript name).
RESERVED, OWN = "Liberation", "Geometry Quiz"
POSTSCRIPT_NAME = 6


def cut(source, target):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.legacy_kern = True
    options.notdef_outline = True
    options.glyph_names = True
    options.prune_unicode_ranges = False
    # A signature of the whole face, which no longer holds, and FontForge's time stamp.
    options.drop_tables = ["DSIG", "FFTM"]
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for first, last in KEPT for c in range(first, last + 1)])
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (0, 7, 10, 13):  # the copyright, trademark, history and licence stay
            continue
        own = OWN.replace(" ", "") if record.nameID == POSTSCRIPT_NAME else OWN
        record.string = record.toUnicode().replace(RESERVED, own)
    font.save(target)


if __name__ == "__main__":
    cut(*sys.argv[1:3])
