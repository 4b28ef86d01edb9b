# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Runs a unit test of the web build in headless Chromium and reports as a test program does:
its QtTest output on standard output, exit code 0 when every case passed.

Usage: python3 -m tests.web.run_test TEST.js   (from the source tree's top: CTest's emulator for
the web build; the test's page passes the program no arguments)
"""

import os
import re
import sys
import time

from tests.web.browser import Browser, Server

TIMEOUT = 600


def main():
    program = os.path.abspath(sys.argv[1])
    folder, name = os.path.split(program)
    name = re.sub(r"\.(js|html|wasm)$", "", name)
    server = Server(folder)
    browser = Browser(os.environ.get("QUIZ_WEB_LANGUAGE", "en-US"))
    try:
        browser.open(server.url(f"{name}.html"))
        deadline = time.monotonic() + TIMEOUT
        shown = 0
        while time.monotonic() < deadline:
            lines = browser.console_text().splitlines()
            for line in lines[shown:]:
                print(line, flush=True)
            shown = len(lines)
            totals = [l for l in lines if l.startswith("Totals:")]
            if totals and any(l.startswith("********* Finished testing") for l in lines):
                failed = int(re.search(r"(\d+) failed", totals[-1]).group(1))
                return 1 if failed else 0
            if any(word in l for l in lines for word in ("Aborted(", "RuntimeError", "exception thrown")):
                print("run_test.py: the test program aborted", flush=True)
                return 1
            time.sleep(0.1)
        print(f"run_test.py: no result after {TIMEOUT} s", flush=True)
        return 1
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    sys.exit(main())
