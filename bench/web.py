#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The web build's figures: the time from navigation to the first drawn frame of question 1,
against an empty Qt Widgets window built with the same Qt for the web, interleaved in one run
over HTTP on 127.0.0.1 with the browser's cache off; and the transfer size, the gzip of what
index.html loads. Prints figures; asserts nothing.

Usage: bench/web.py [--build BUILD_WEB] [--rounds N]   (after ./build-web.sh with
QUIZ_WEB_TESTS=ON, which builds the baseline too)
"""

import argparse
import gzip
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from browser import Browser, Server  # noqa: E402

# Qt draws a window's frame with WebGL, the whole window at once: the first draw call is the
# first drawn frame, timed by the page's own clock from the start of navigation.
FIRST_DRAW = """
window.firstDraw = null;
for (const context of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype])
    for (const name of ["drawArrays", "drawElements"]) {
        const draw = context[name];
        context[name] = function (...args) {
            if (window.firstDraw === null)
                window.firstDraw = performance.now();
            return draw.apply(this, args);
        };
    }
"""


def first_frame(url):
    """Milliseconds from the start of navigation to the first drawn frame."""
    browser = Browser("ru-RU")
    try:
        browser.send("Network.enable")
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW)
        browser.open(url)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            drawn = browser.evaluate("window.firstDraw")
            if drawn:
                return drawn
            time.sleep(0.02)
        raise RuntimeError(f"no frame of {url}")
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()
    site = os.path.join(args.build, "zip",
                        next(d for d in os.listdir(os.path.join(args.build, "zip"))), "site")
    quiz_server, empty_server = Server(site), Server(os.path.join(args.build, "bench"))
    try:
        times = {"quiz": [], "empty": []}
        for _ in range(args.rounds):
            times["quiz"].append(first_frame(quiz_server.url("index.html")))
            times["empty"].append(first_frame(empty_server.url("emptywindow.html")))
    finally:
        quiz_server.close()
        empty_server.close()

    print(f"Navigation to the first drawn frame, {args.rounds} runs each, interleaved (ms):")
    for what, values in times.items():
        print(f"  {what:6} median {statistics.median(values):7.1f}  min {min(values):7.1f}"
              f"  max {max(values):7.1f}")
    print(f"  quiz / empty {statistics.median(times['quiz']) / statistics.median(times['empty']):.2f}")
    loaded = ["index.html", "page.js", "qtloader.js", "geometry-quiz.js", "geometry-quiz.wasm"]
    sizes = {}
    for name in loaded:
        with open(os.path.join(site, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    print("Transfer, gzip -9 of what index.html loads: "
          + ", ".join(f"{n} {s / 1e6:.3f} MB" for n, s in sizes.items())
          + f"; in all {sum(sizes.values()) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
