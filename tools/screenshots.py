# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Takes the screenshots in docs/ from the real program under Xvfb, answered as a student would.

Usage: python3 -m tools.screenshots [EXECUTABLE [OUTPUT_DIR]]  (defaults: build/geometry-quiz, docs)
Needs the test packages (scripts/install-deps.sh test) and imagemagick.
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

from tests.e2e.controls import FORM1, FORM2, FORM3
from tests.e2e.desktop import Desktop


def main():
    executable = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "geometry-quiz")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs")
    os.makedirs(output, exist_ok=True)
    desktop = Desktop()
    program = None
    try:
        program = subprocess.Popen([executable], env=desktop.env)

        def shoot(window, name):
            desktop.xdotool("mousemove", "0", "0")
            desktop.settled_screenshot(window, os.path.join(output, name))

        question1 = desktop.window("вопрос 1")
        for control in ("Option2", "Command1", "Command2"):  # 208, результат, ответ
            desktop.click(question1, *FORM1[control])
        shoot(question1, "question1.png")
        desktop.click(question1, *FORM1["Command3"])

        question2 = desktop.window("вопрос2")
        for control in ("Check1", "Check4", "Command1"):
            desktop.click(question2, *FORM2[control])
        shoot(question2, "question2.png")
        desktop.click(question2, *FORM2["Command2"])

        question3 = desktop.window("вопрос 3")
        desktop.type("76")
        desktop.click(question3, *FORM3["Command1"])
        shoot(question3, "question3.png")
    finally:
        if program:
            program.kill()
            program.wait()
        desktop.close()


if __name__ == "__main__":
    main()
