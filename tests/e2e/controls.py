# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Centres of the controls that the runs press, in client-area pixels, worked out by hand from
their rectangles. The one table for the end-to-end tests, the benchmark and the screenshots."""

FORM1 = {"Option2": (132, 100), "Option3": (208, 100), "Command1": (388, 104), "Text1": (396, 166),
         "Command2": (568, 104), "Text2": (576, 162), "Command3": (596, 272)}
FORM2 = {"Check1": (100, 120), "Check2": (100, 192), "Check4": (100, 336), "Command1": (136, 492),
         "Text1": (484, 424), "Command2": (412, 496)}
FORM3 = {"Text1": (176, 136), "Command1": (380, 136), "Text2": (588, 136),
         "Command3": (348, 340)}
