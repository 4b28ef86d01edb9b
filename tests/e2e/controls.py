# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The controls' rectangles (left, top, width, height) in client-area pixels, written by hand from
the screens' designs (twips / 15): the one table for the end-to-end tests, the benchmark and the
screenshots. What the tests press and look at is worked out from it."""

RECTANGLES = {
    "Form1": {"Label1": (24, 8, 689, 49), "Option1": (24, 80, 65, 41),
              "Option2": (104, 80, 57, 41), "Option3": (176, 80, 65, 41),
              "Option4": (256, 80, 57, 41), "Command1": (336, 80, 105, 49),
              "Text1": (336, 144, 121, 45), "Command2": (520, 80, 97, 49),
              "Text2": (520, 140, 113, 45), "Command3": (496, 248, 201, 49),
              "Image1": (40, 160, 174, 182)},
    "Form2": {"Label1": (24, 16, 681, 57), "Check1": (24, 96, 321, 49),
              "Check2": (24, 168, 321, 49), "Check3": (24, 240, 321, 49),
              "Check4": (24, 312, 321, 49), "Check5": (24, 384, 321, 57),
              "Command1": (40, 464, 193, 57), "Text1": (408, 408, 153, 33),
              "Command2": (280, 472, 265, 49)},
    "Form3": {"Label1": (32, 24, 665, 57), "Label2": (32, 104, 65, 49),
              "Text1": (128, 112, 97, 49), "Command1": (272, 112, 217, 49),
              "Text2": (512, 112, 153, 49), "Command3": (248, 312, 201, 57)},
}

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
