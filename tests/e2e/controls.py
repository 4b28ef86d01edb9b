# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The controls' rectangles (left, top, width, height) in client-area pixels, written by hand from
the screens' designs (twips / 15) into tests/controls.json: the one table for the unit tests'
rectangles, the end-to-end tests, the benchmark and the screenshots. What the tests press and
look at is worked out from it."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                       "controls.json"), encoding="utf-8") as table:
    RECTANGLES = {form: {name: tuple(rect) for name, rect in controls.items()}
                  for form, controls in json.load(table).items()}

# The indicator of an option or a check box stands at the left of its rectangle; its caption
# begins this far in. A button's or a text box's frame is this thick.
INDICATOR_CENTRE = 7
CAPTION_INDENT = 20
FRAME = 5


def centres(form):
    """Where a student clicks each control of `form`: at its centre."""
    return {name: (x + w // 2, y + h // 2) for name, (x, y, w, h) in RECTANGLES[form].items()}


FORM1, FORM2, FORM3 = centres("Form1"), centres("Form2"), centres("Form3")


def indicator(form, name):
    """The centre of an option's dot or a check box's tick."""
    x, y, _, h = RECTANGLES[form][name]
    return x + INDICATOR_CENTRE, y + h // 2


def text_area(form, name):
    """Where the text of a control is drawn: a label's whole rectangle, a caption beside its
    indicator, a button's or a text box's inside its frame."""
    x, y, w, h = RECTANGLES[form][name]
    if name.startswith(("Option", "Check")):
        return x + CAPTION_INDENT, y, w - CAPTION_INDENT, h
    if name.startswith(("Command", "Text")):
        return x + FRAME, y + FRAME, w - 2 * FRAME, h - 2 * FRAME
    return x, y, w, h
