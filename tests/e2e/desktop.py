# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A real X desktop for end-to-end tests: Xvfb, a window manager, and the student's hands.

Everything is driven from outside the program, with real X input events (xdotool) and the
clipboard (xclip), as a student at the keyboard and mouse would.
"""

import os
import shutil
import subprocess
import tempfile
import time


class Timeout(AssertionError):
    pass


def wait_until(predicate, what, timeout=30.0):
    """Polls predicate until it returns a true value; fails with `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f"timed out waiting for {what}")
        time.sleep(0.05)


class Desktop:
    """An Xvfb server on a free display, with openbox unless `window_manager` is false (the
    benchmark measures the program alone), torn down on close()."""

    def __init__(self, size="1600x1200x24", font_dpi=None, window_manager=True):
        self.runtime_dir = tempfile.mkdtemp(prefix="quiz-xdg-")
        os.chmod(self.runtime_dir, 0o700)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_fd:
            number = display_fd.readline().strip()
        self.wm = None
        self.started = []  # (process, log path) of each program started here
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        try:
            self._start_session(number, font_dpi, window_manager)
        except BaseException:
            self.close()  # nothing left running by process id, whatever failed
            raise

    def _start_session(self, number, font_dpi, window_manager):
        self.env = dict(os.environ, DISPLAY=f":{number}", XDG_RUNTIME_DIR=self.runtime_dir)
        for noisy in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(noisy, None)
        if font_dpi:
            # What a desktop's font-scaling setting amounts to on X11.
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {font_dpi}\n", text=True,
                           env=self.env, check=True)
        self.scale = (font_dpi or 96) / 96
        if not window_manager:
            return
        self.wm_log = os.path.join(self.runtime_dir, "openbox.log")
        with open(self.wm_log, "w") as out:
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                       stdout=out, stderr=subprocess.STDOUT)
        wait_until(lambda: self._wm_running(), "the window manager")
        wait_until(self._wm_takes_a_window, "the window manager to take a window")

    def start(self, program, locale="C.UTF-8"):
        """Starts `program` on this desktop with the regional settings of `locale`; what it
        prints is kept, for the report of a window that does not come."""
        log = os.path.join(self.runtime_dir, f"program-{len(self.started)}.log")
        with open(log, "w") as out:
            process = subprocess.Popen([program], env=dict(self.env, LC_ALL=locale),
                                       stdout=out, stderr=subprocess.STDOUT)
        self.started.append((process, log))
        return process

    def _programs_report(self):
        """What the programs started here did, and what they printed."""
        lines = []
        for process, log in self.started:
            code = process.poll()
            lines.append(f"program {process.pid} on {self.env['DISPLAY']}: "
                         + ("running" if code is None else f"ended with {code}"))
            with open(log, errors="replace") as f:
                lines.extend(f.read()[-2000:].splitlines())
        if self.wm is not None:
            code = self.wm.poll()
            lines.append("window manager: " + ("running" if code is None else f"ended with {code}"))
            with open(self.wm_log, errors="replace") as f:
                lines.extend(f.read()[-2000:].splitlines())
        shown = self.xdotool("search", "--onlyvisible", "--name", ".", check=False).split()
        names = [self.xdotool("getwindowname", w, check=False).strip() for w in shown]
        lines.append(f"visible windows: {names}")
        lines.extend(self.run(["xwininfo", "-root", "-tree"], check=False).splitlines()[:60])
        return "\n".join(lines)

    def _wm_takes_a_window(self):
        """Maps a window of its own and tells whether the window manager took it (gave it a
        WM_STATE) within two seconds. Openbox names itself before it is ready: a window mapped
        in that time is never shown, so a program started then would wait for nothing."""
        from Xlib import X, display  # python3-xlib; only where a window manager is wanted
        connection = display.Display(self.env["DISPLAY"])
        try:
            probe = connection.screen().root.create_window(0, 0, 10, 10, 0, X.CopyFromParent)
            probe.map()
            connection.sync()
            wm_state = connection.intern_atom("WM_STATE")
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if probe.get_full_property(wm_state, X.AnyPropertyType):
                    return True
                time.sleep(0.02)
            return False
        finally:
            connection.close()  # the probe goes with its connection

    def _wm_running(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def run(self, args, check=True, timeout=15):
        done = subprocess.run(args, env=self.env, capture_output=True, text=True,
                              timeout=timeout, check=False)
        if check and done.returncode != 0:
            raise RuntimeError(f"{args} failed: {done.stderr.strip()}")
        return done.stdout

    def xdotool(self, *args, check=True):
        return self.run(["xdotool", *args], check=check)

    def visible_windows(self, title):
        out = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$", check=False)
        return out.split()

    def window(self, title):
        """The visible window titled `title`, once it is active, holds the keyboard focus and
        stands where the window manager has placed it."""
        try:
            window = wait_until(lambda: (self.visible_windows(title) or [None])[0],
                                f"a visible window titled {title!r}")
        except Timeout as failure:
            raise Timeout(f"{failure}\n{self._programs_report()}") from None
        wait_until(lambda: self.xdotool("getactivewindow", check=False).strip() == window,
                   f"{title!r} to become active")
        # Keys go where the X input focus is, which the window manager moves after activating.
        wait_until(lambda: self.xdotool("getwindowfocus", check=False).strip() == window,
                   f"{title!r} to hold the keyboard focus")
        polls = [None]

        def settled():
            # The same corner in two polls in a row, 50 ms apart.
            polls.append(self.origin(window))
            return polls[-1] == polls[-2]

        wait_until(settled, f"{title!r} to settle")
        return window

    def origin(self, window):
        """The top-left corner of the window's client area on the screen."""
        # xwininfo reports the client window itself; xdotool's geometry is off by the frame.
        info = self.run(["xwininfo", "-id", window])
        values = dict(line.strip().split(":", 1) for line in info.splitlines()
                      if line.strip().startswith("Absolute upper-left"))
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]))

    def click(self, window, x, y):
        """Clicks at (x, y) in the window's logical pixels, whatever the display scale."""
        left, top = self.origin(window)
        x, y = round(x * self.scale), round(y * self.scale)
        # No --sync: it waits forever when the pointer is already there.
        self.xdotool("mousemove", str(left + x), str(top + y), "click", "1")

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def close_by_keyboard(self, window):
        """Alt+F4, as a student closes the active window, until the window has gone: a busy
        window manager may not yet have taken the first press for the new window."""
        def gone():
            if window not in self.xdotool("search", "--onlyvisible", "--name", ".", check=False).split():
                return True
            self.key("alt+F4")
            time.sleep(0.5)  # the press is answered asynchronously; look again after a moment
            return False
        wait_until(gone, "the window to close")

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def settled_screenshot(self, window, path):
        """A PNG of `window` at `path` once it has settled: taken until two shots agree, since a
        repaint may come a moment after a window maps or a click (later still in a slow or an
        emulated program). Fails when no two shots in a row agree."""
        previous = None
        for _ in range(50):
            self.run(["import", "-window", window, path])
            with open(path, "rb") as f:
                current = f.read()
            if current == previous:
                return
            previous = current
        raise Timeout(f"the window {window} never settled: 50 shots in a row all differed")

    def clipboard(self):
        return self.run(["xclip", "-selection", "clipboard", "-o"], check=False)

    def read_box(self, window, x, y, expected, timeout=10.0):
        """Waits until the text box at (x, y) holds `expected`, read by select all and copy."""
        seen = []

        def copied():
            self.click(window, x, y)
            self.key("ctrl+a", "ctrl+c")
            seen.append(self.clipboard())
            return seen[-1] == expected

        try:
            wait_until(copied, f"{expected!r} in the box at ({x}, {y})", timeout)
        except Timeout as failure:
            raise Timeout(f"{failure}; it held {seen[-1]!r}") from None

    def close(self):
        for process in (self.wm, self.xvfb):
            if process is None or process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
