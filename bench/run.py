# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Start-up, moves, memory and instruction counts of the real program, against an empty
Qt Widgets window built the same way. Prints figures; asserts nothing.

Usage: python3 -m bench.run [--build BUILD] [--rounds N] [--memcheck] [--desktop GNOME]
       [--portable build-linux/geometry-quiz] [--emulated ROOT]
The second baseline, bench/handwritten.cpp, is the question 1 screen written plainly in Qt;
bench/emptymove.cpp, a button that moves from one empty window to a new one, is the floor of a
move. A move is timed from the release of the button, held as a student holds it.
--desktop GNOME runs everything as in a GNOME session (XDG_CURRENT_DESKTOP), where Qt loads
the gtk3 platform theme if Debian's qt6-gtk-platformtheme is installed.
Run it inside a private D-Bus session (dbus-run-session -- python3 -m bench.run) so that Qt starts no
bus of its own. The first frame of a window is the first X Damage event on that window, seen
from outside the program: the moment its first picture reaches the X server.
--emulated ROOT measures the arm64 or armhf package's program installed in ROOT
(scripts/arm-root.sh) through qemu-user beside the amd64 one: the ratio shows the emulator on
this machine, not a Raspberry Pi.
"""

import argparse
import contextlib
import os
import re
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

import Xlib.error
from Xlib import X, display
from Xlib.ext import damage, xtest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

from tests.e2e.controls import FORM1, FORM2, FORM3
from tests.e2e.desktop import Desktop

NEXT_ON_QUESTION1 = FORM1["Command3"]
NEXT_ON_QUESTION2 = FORM2["Command2"]


class Watcher:
    """Watches the X server for new windows and their first frames."""

    def __init__(self, name):
        self.d = display.Display(name)
        # A window that takes input only has no picture to damage: BadMatch, harmlessly.
        self.d.set_error_handler(
            lambda error, request: None if isinstance(error, Xlib.error.BadMatch) else print(error))
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.damage_event = self.d.extension_event.DamageNotify
        self.d.damage_query_version()
        self.d.sync()
        self.windows = {}

    def title(self, window_id):
        window = self.d.create_resource_object("window", window_id)
        name = window.get_full_text_property(self.d.intern_atom("_NET_WM_NAME"))
        return name or window.get_wm_name() or ""

    def first_frame(self, title, deadline=60.0):
        """The time of the first damage on a window titled `title`, and the window."""
        limit = time.monotonic() + deadline
        while time.monotonic() < limit:
            if not self.d.pending_events():
                select.select([self.d.fileno()], [], [], 0.05)
                continue
            event = self.d.next_event()
            now = time.perf_counter()
            if event.type == X.CreateNotify:
                window = event.window
                window.damage_create(damage.DamageReportNonEmpty)
                self.windows[window.id] = window
            elif event.type == self.damage_event:
                window_id = event.drawable.id
                if self.title(window_id) == title:
                    return now, self.windows[window_id]
        raise TimeoutError(f"no frame of {title!r}")

    def click(self, window, x, y, hold=0.08, before_release=None):
        """A click as a student makes one: the press, held a moment, then the release, which is
        when a button acts. Returns the time of the release."""
        position = window.translate_coords(self.root, 0, 0)
        px, py = -position.x + x, -position.y + y
        xtest.fake_input(self.d, X.MotionNotify, x=px, y=py)
        self.d.sync()
        time.sleep(0.05)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        time.sleep(hold)
        if before_release:
            before_release()
        released = time.perf_counter()
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.flush()
        return released

    def close(self):
        self.d.close()


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def start_once(server, command, title, moves=()):
    """The first frame and peak memory of a program, then each move of `moves`: a click at a
    point, timed to the first frame of the window it brings."""
    watcher = Watcher(server.env["DISPLAY"])
    started = time.perf_counter()
    process = subprocess.Popen(command, env=server.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        shown, window = watcher.first_frame(title)
        figures = {"start": (shown - started) * 1000}
        # The first screen alone, as the baselines show it; then the whole run's peak.
        time.sleep(0.2)
        figures["peak RSS"] = peak_rss_kib(process.pid) / 1024
        for name, point, next_title in moves:
            clicked = watcher.click(window, *point)
            shown, window = watcher.first_frame(next_title)
            figures[name] = (shown - clicked) * 1000
            time.sleep(0.2)
        if moves:
            figures["peak RSS, whole run"] = peak_rss_kib(process.pid) / 1024
        return figures
    finally:
        process.terminate()
        process.wait()
        watcher.close()


# What qemu-user and Debian's multiarch folder each ARM architecture has, by ELF machine number.
EMULATORS = {183: ("arm64", "qemu-aarch64-static", "aarch64-linux-gnu"),
             40: ("armhf", "qemu-arm-static", "arm-linux-gnueabihf")}


def emulated(root):
    """The name and command of the ARM program installed in `root`, started through qemu-user
    with `root` as its library prefix. qemu finds the files Qt opens there, but not those it
    only looks for, such as its plugins' folder, which is therefore named."""
    program = os.path.join(root, "usr", "bin", "geometry-quiz")
    with open(program, "rb") as f:
        machine = int.from_bytes(f.read(20)[18:20], "little")
    arch, emulator, triplet = EMULATORS[machine]
    plugins = os.path.join(root, "usr", "lib", triplet, "qt6", "plugins")
    return f"{arch} (qemu)", ["env", f"QT_PLUGIN_PATH={plugins}", emulator, "-L", root, program]


def callgrind_total(path):
    """The instruction count of a callgrind output file."""
    with open(path) as f:
        return next(int(line.split()[1]) for line in f
                    if line.startswith(("summary:", "totals:")))


@contextlib.contextmanager
def under_callgrind(server, command, out):
    """A program started under callgrind, writing to `out`, with a watcher of its windows;
    stopped on leaving, so that callgrind writes its last counts."""
    watcher = Watcher(server.env["DISPLAY"])
    process = subprocess.Popen(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                                *command], env=server.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        yield process, watcher
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        watcher.close()


def instructions_to_first_frame(server, command, title):
    """Instructions counted by callgrind from exec until the first frame has been seen."""
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "callgrind.out")
        with under_callgrind(server, command, out) as (_, watcher):
            watcher.first_frame(title, deadline=300)
        return callgrind_total(out)


def instructions_of_moves(server, command, title, moves):
    """Instructions counted by callgrind for each move, from the release of the button to the
    first frame of the window it brings: the counts are zeroed once the pressed button has been
    drawn, and dumped when the frame has been seen."""
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "callgrind.out")
        counts = {}
        with under_callgrind(server, command, out) as (process, watcher):
            def control(option):
                subprocess.run(["callgrind_control", option, str(process.pid)], check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

            _, window = watcher.first_frame(title, deadline=300)
            time.sleep(1)
            for number, (name, point, next_title) in enumerate(moves, start=1):
                watcher.click(window, *point, hold=1.0, before_release=lambda: control("-z"))
                _, window = watcher.first_frame(next_title, deadline=120)
                control("-d")
                counts[name] = callgrind_total(f"{out}.{number}")
                time.sleep(1)
        return counts


def memcheck_whole_run(server, executable):
    """A whole run under memcheck, ended with "выход"; the definite leaks in the quiz's code."""
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "memcheck.log")
        watcher = Watcher(server.env["DISPLAY"])
        process = subprocess.Popen(["valgrind", "--leak-check=full", "--show-leak-kinds=definite",
                                    "--num-callers=40", f"--log-file={log}", executable],
                                   env=server.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            _, window = watcher.first_frame("вопрос 1", deadline=300)
            time.sleep(1)
            watcher.click(window, *NEXT_ON_QUESTION1)
            _, window = watcher.first_frame("вопрос2", deadline=120)
            time.sleep(1)
            watcher.click(window, *NEXT_ON_QUESTION2)
            _, window = watcher.first_frame("вопрос 3", deadline=120)
            time.sleep(1)
            watcher.click(window, *FORM3["Command3"])  # выход
            code = process.wait(timeout=300)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            watcher.close()
        with open(log) as f:
            text = f.read()
    definite = re.search(r"definitely lost: ([\d,]+) bytes in ([\d,]+) blocks", text)
    ours = [b for b in re.split(r"\n==\d+== \n", text) if "definitely lost in loss record" in b
            and re.search(r"/(app|screens|questions)/", b)]
    return code, definite.group(0) if definite else "definitely lost: 0 bytes", len(ours)


def summary(values):
    return (f"median {statistics.median(values):8.1f}  min {min(values):8.1f}  "
            f"max {max(values):8.1f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--memcheck", action="store_true")
    parser.add_argument("--desktop", help="XDG_CURRENT_DESKTOP for every program started")
    parser.add_argument("--portable", help="the portable program (build-linux/geometry-quiz), "
                        "measured beside the packaged one")
    parser.add_argument("--emulated", metavar="ROOT", help="a root with an ARM package "
                        "installed (scripts/arm-root.sh), measured through qemu-user")
    args = parser.parse_args()
    programs = {
        "quiz": ([os.path.join(args.build, "geometry-quiz")], "вопрос 1"),
        "empty": ([os.path.join(args.build, "bench", "emptywindow")], "пустое окно"),
        "by hand": ([os.path.join(args.build, "bench", "handwritten")], "вопрос 1"),
    }
    if args.portable:
        programs["portable"] = ([args.portable], "вопрос 1")
    if args.emulated:
        name, command = emulated(args.emulated)
        programs[name] = (command, "вопрос 1")
    quiz_moves = (("move 1→2", NEXT_ON_QUESTION1, "вопрос2"),
                  ("move 2→3", NEXT_ON_QUESTION2, "вопрос 3"))
    # What Qt and the X server alone take for a move: bench/emptymove.cpp.
    floor = ([os.path.join(args.build, "bench", "emptymove")], "пустое окно")
    floor_moves = (("move", NEXT_ON_QUESTION1, "второе пустое окно"),)

    server = Desktop(window_manager=False)
    server.env["LC_ALL"] = "C.UTF-8"
    if args.desktop:
        server.env["XDG_CURRENT_DESKTOP"] = args.desktop
    try:
        runs = {name: [] for name in programs}
        floor_runs = []
        for command, title in programs.values():  # warm the caches once
            start_once(server, command, title)
        start_once(server, *floor, floor_moves)
        for _ in range(args.rounds):
            for name, (command, title) in programs.items():
                runs[name].append(start_once(server, command, title,
                                             quiz_moves if name == "quiz" else ()))
            floor_runs.append(start_once(server, *floor, floor_moves))

        print(f"Start-up and moves, {args.rounds} runs each, interleaved (ms, RSS in MiB)"
              + (f", XDG_CURRENT_DESKTOP={args.desktop}:" if args.desktop else ":"))
        for figure in ("start", "peak RSS"):
            medians = {name: statistics.median(r[figure] for r in runs[name]) for name in runs}
            for name in runs:
                print(f"  {figure:9} {name:12} {summary([r[figure] for r in runs[name]])}")
            print(f"  {figure:9} quiz / empty {medians['quiz'] / medians['empty']:.2f}, "
                  f"quiz / by hand {medians['quiz'] / medians['by hand']:.2f}"
                  + (f", portable / quiz {medians['portable'] / medians['quiz']:.2f}"
                     if "portable" in medians else "")
                  + "".join(f", {name} / quiz {medians[name] / medians['quiz']:.2f} (the "
                            "emulator on this machine, not a Pi)"
                            for name in medians if name.endswith("(qemu)")))
        for figure in ("move 1→2", "move 2→3", "peak RSS, whole run"):
            print(f"  {figure:9} quiz     {summary([r[figure] for r in runs['quiz']])}")
        print(f"  move      empty    {summary([r['move'] for r in floor_runs])}"
              "  (an empty window to a new empty one)")

        # Under valgrind, qemu's own instructions would be counted: the native programs only.
        counts = {name: instructions_to_first_frame(server, *programs[name]) for name in programs
                  if not name.endswith("(qemu)")}
        print("Instructions from exec to the first frame (callgrind): "
              + ", ".join(f"{name} {count:,}" for name, count in counts.items())
              + f"; quiz / empty {counts['quiz'] / counts['empty']:.2f}, "
              f"quiz / by hand {counts['quiz'] / counts['by hand']:.2f}")

        moves = instructions_of_moves(server, *programs["quiz"], quiz_moves)
        floor_move = instructions_of_moves(server, *floor, floor_moves)["move"]
        print("Instructions of a move, from the release to the next screen's first frame "
              "(callgrind): " + ", ".join(f"{name} {count:,}" for name, count in moves.items())
              + f"; an empty window to a new empty one {floor_move:,}")

        handlers = subprocess.run([os.path.join(args.build, "bench", "handlers")],
                                  capture_output=True, text=True, check=True,
                                  env=dict(os.environ, LC_ALL="C.UTF-8"))
        print(handlers.stdout, end="")

        if args.memcheck:
            code, definite, ours = memcheck_whole_run(server, programs["quiz"][0][0])
            print(f"memcheck  a whole run ended by «выход» with exit code {code}; {definite}; "
                  f"definite leaks through the quiz's own code: {ours}")
    finally:
        server.close()


if __name__ == "__main__":
    sys.exit(main())
