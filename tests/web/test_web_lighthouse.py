# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Lighthouse's accessibility audit of the quiz's page, once the first question stands: its
score, and each audit that failed with what it found.

Usage: test_web_lighthouse.py ZIP_FOLDER   (LIGHTHOUSE: the path of its cli/index.js)
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from tests.web.browser import CHROMIUM, Server, chromium_flags

FOLDER = None


class Lighthouse(unittest.TestCase):
    def test_the_accessibility_score_is_full(self):
        server = Server(os.path.join(FOLDER, "site"))
        self.addCleanup(server.close)
        report = os.path.join(tempfile.mkdtemp(prefix="quiz-lighthouse-"), "report.json")
        self.addCleanup(shutil.rmtree, os.path.dirname(report))
        flags = ["--headless=new", "--enable-unsafe-swiftshader", *chromium_flags("ru-RU")]
        subprocess.run(["node", os.environ["LIGHTHOUSE"], server.url("index.html"),
                        "--only-categories=accessibility", "--output=json", f"--output-path={report}",
                        "--quiet", "--chrome-flags=" + " ".join(flags)],
                       env=dict(os.environ, CHROME_PATH=CHROMIUM), check=True, timeout=300)
        with open(report, encoding="utf-8") as f:
            result = json.load(f)
        failed = [f"{name}: {audit['title']}" for name, audit in result["audits"].items()
                  if audit.get("score") is not None and audit["score"] < 1]
        # The audit met the quiz's own controls, not the loading page alone.
        self.assertEqual(result["audits"]["button-name"]["scoreDisplayMode"], "binary")
        self.assertEqual(result["categories"]["accessibility"]["score"], 1, failed)
        print(f"Lighthouse {result['lighthouseVersion']}: accessibility "
              f"{round(result['categories']['accessibility']['score'] * 100)}")


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main(verbosity=2)
