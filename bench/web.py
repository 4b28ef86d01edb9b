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
import base64
import gzip
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from browser import Browser, Server  # noqa: E402
from test_web_runs import pixel  # noqa: E402

GREEN = (192, 255, 192)


def spot(browser, x, y):
    """The colour of one pixel of the page, read from a 1-pixel screenshot."""
    data = browser.send("Page.captureScreenshot", format="png",
                        clip={"x": x, "y": y, "width": 1, "height": 1, "scale": 1})["data"]
    return pixel(base64.b64decode(data), 0, 0)


def first_frame(url, drawn):
    """Milliseconds from navigation to the first screenshot in which drawn() holds."""
    browser = Browser("ru-RU")
    try:
        browser.send("Network.enable")
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        start = time.monotonic()
        browser.open(url)
        while not drawn(browser):
            if time.monotonic() - start > 60:
                raise RuntimeError(f"no frame of {url}")
        return (time.monotonic() - start) * 1000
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
        # Question 1 is drawn when the face of «следующий вопрос» stands where the page was green;
        # the empty window when its grey covers Qt's white page.
        quiz = lambda b: spot(b, 520, 256) != GREEN and spot(b, 520, 256)[0] > 200  # noqa: E731
        empty = lambda b: spot(b, 760, 20) not in ((255, 255, 255), (0, 0, 0))  # noqa: E731
        times = {"quiz": [], "empty": []}
        for _ in range(args.rounds):
            times["quiz"].append(first_frame(quiz_server.url("index.html"), quiz))
            times["empty"].append(first_frame(empty_server.url("emptywindow.html"), empty))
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
