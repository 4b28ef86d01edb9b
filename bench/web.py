# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The web build's figures: the time from navigation to the first drawn frame of question 1,
and the phases before it, against an empty Qt Widgets window built with the same Qt for the
web on Qt's own page, interleaved in one run over HTTP on 127.0.0.1 with the browser's cache
off; and the transfer size, the gzip of what index.html loads. Prints figures; asserts nothing.

Usage: taskset -c 2,3 python3 -m bench.web [--build BUILD_WEB] [--rounds N]   (after ./build-web.sh
with QUIZ_WEB_BENCHMARKS=ON, which builds the baseline too; two cores, as the CI machines have)
"""

import argparse
import gzip
import json
import os
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
from tests.web.browser import Browser, Server, wait_until

# Qt puts each window's backing store on its canvas's 2D context, the whole window at once:
# the first put is the first drawn frame. The phase before it ends where the program's module is
# instantiated (the quiz's page compiles it in a worker, out of a page script's sight); all on
# the page's own clock from the start of navigation.
MARKS = """
window.marks = {};
const mark = name => { if (!(name in window.marks)) window.marks[name] = performance.now(); };
const put = CanvasRenderingContext2D.prototype.putImageData;
CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    mark("drawn");
    return put.apply(this, args);
};
for (const name of ["instantiate", "instantiateStreaming"]) {
    const instantiate = WebAssembly[name];
    WebAssembly[name] = function (...args) {
        return instantiate.apply(WebAssembly, args).then(made => (mark("running"), made));
    };
}
"""
# What is printed of each load: the phase between two marks.
PHASES = {"first frame": (None, "drawn"), "  download and compile": (None, "running"),
          "  start-up and first frame": ("running", "drawn")}


def load_marks(url, flags):
    """The marks of one load, in milliseconds from the start of navigation."""
    browser = Browser("ru-RU", flags=flags)
    try:
        browser.send("Network.enable")
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=MARKS)
        browser.open(url)
        # The marks are taken in the page, so how often they are read does not change them.
        def drawn():
            marks = json.loads(browser.evaluate("JSON.stringify(window.marks)") or "{}")
            return marks if "drawn" in marks else None
        return wait_until(drawn, f"a frame of {url}", timeout=60)
    finally:
        browser.close()


def phase(marks, start, end):
    return marks[end] - (marks[start] if start else 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--chromium-flag", action="append", default=[],
                        help="passed on to Chromium, such as --js-flags=--no-wasm-lazy-compilation")
    args = parser.parse_args()
    site = os.path.join(args.build, "zip",
                        next(d for d in os.listdir(os.path.join(args.build, "zip"))), "site")
    quiz_server, empty_server = Server(site), Server(os.path.join(args.build, "bench"))
    try:
        loads = {"quiz": [], "empty": []}
        pages = (("quiz", quiz_server, "index.html"), ("empty", empty_server, "emptywindow.html"))
        for _ in range(args.rounds):
            for what, server, page in pages:
                loads[what].append(load_marks(server.url(page), args.chromium_flag))
    finally:
        quiz_server.close()
        empty_server.close()

    print(f"From navigation, {args.rounds} runs each, interleaved; medians, and the first frame's"
          " range (ms):")
    print(f"  {'':28}{'quiz':>8}{'empty':>8}")
    for name, (start, end) in PHASES.items():
        medians = [statistics.median(phase(m, start, end) for m in loads[what])
                   for what in ("quiz", "empty")]
        print(f"  {name:28}{medians[0]:8.1f}{medians[1]:8.1f}")
    for what, marks in loads.items():
        frames = [m["drawn"] for m in marks]
        print(f"  {what} first frame from {min(frames):.1f} to {max(frames):.1f}")
    ratio = (statistics.median(m["drawn"] for m in loads["quiz"])
             / statistics.median(m["drawn"] for m in loads["empty"]))
    print(f"  first frame, quiz / empty {ratio:.2f}")
    # Each round's two loads run back to back, so their ratio shows less of the machine's drift.
    paired = sorted(q["drawn"] / e["drawn"] for q, e in zip(loads["quiz"], loads["empty"]))
    quartiles = statistics.quantiles(paired, n=4) if len(paired) > 1 else paired * 3
    print(f"  round by round: median {statistics.median(paired):.2f},"
          f" middle half {quartiles[0]:.2f} to {quartiles[2]:.2f}")
    loaded = ["index.html", "page.js", "download-worker.js", "qtloader.js", "geometry-quiz.js",
              "geometry-quiz.wasm"]
    sizes = {}
    for name in loaded:
        with open(os.path.join(site, name), "rb") as f:
            sizes[name] = len(gzip.compress(f.read(), 9))
    print("Transfer, gzip -9 of what index.html loads: "
          + ", ".join(f"{n} {s / 1e6:.3f} MB" for n, s in sizes.items())
          + f"; in all {sum(sizes.values()) / 1e6:.2f} MB")
    # What a browser receives from a server that compresses nothing, one that compresses with
    # gzip (-9 above; a server's default level, 6, here), and one with Brotli.
    contents = []
    for name in loaded:
        with open(os.path.join(site, name), "rb") as f:
            contents.append(f.read())
    ways = {"uncompressed": sum(map(len, contents)),
            "gzip -6": sum(len(gzip.compress(c, 6)) for c in contents)}
    try:
        import brotli  # Debian's python3-brotli
        ways["brotli 11"] = sum(len(brotli.compress(c, quality=11)) for c in contents)
    except ImportError:
        ways["brotli"] = None
    print("Transfer each way: " + ", ".join(
        f"{way} {'(python3-brotli not installed)' if size is None else f'{size / 1e6:.2f} MB'}"
        for way, size in ways.items()))


if __name__ == "__main__":
    main()
