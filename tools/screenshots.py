#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Takes the screenshots in docs/ from the real program under Xvfb, answered as a student would.

Usage: tools/screenshots.py [EXECUTABLE [OUTPUT_DIR]]  (defaults: build/geometry-quiz, docs)
Needs the test packages (scripts/install-deps.sh test) and imagemagick.
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from desktop import Desktop  # noqa: E402


def main():
    executable = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "geometry-quiz")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs")
    os.makedirs(output, exist_ok=True)
    desktop = Desktop()
    program = subprocess.Popen([executable], env=desktop.env)
    try:
        def shoot(window, name):
            desktop.xdotool("mousemove", "0", "0")
            desktop.run(["import", "-window", window, os.path.join(output, name)])

        question1 = desktop.window("вопрос 1")
        desktop.click(question1, 132, 100)  # 208
        desktop.click(question1, 388, 104)  # результат
        desktop.click(question1, 568, 104)  # ответ
        shoot(question1, "question1.png")
        desktop.click(question1, 596, 272)

        question2 = desktop.window("вопрос2")
        desktop.click(question2, 100, 120)
        desktop.click(question2, 100, 336)
        desktop.click(question2, 136, 492)
        shoot(question2, "question2.png")
        desktop.click(question2, 412, 496)

        question3 = desktop.window("вопрос 3")
        desktop.type("76")
        desktop.click(question3, 380, 136)
        shoot(question3, "question3.png")
    finally:
        program.kill()
        program.wait()
        desktop.close()


if __name__ == "__main__":
    main()
