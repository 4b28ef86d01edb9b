# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Orca, the screen reader a blind student uses, on a test's own desktop: speaking through
speech-dispatcher and espeak-ng into libao's null output (nothing is heard), in Russian, with
what it says read back from its debug log (its "SPEECH OUTPUT" lines, and the pieces of a
page it reads whole)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from tests.e2e.desktop import Timeout, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
LOCALE = "ru_RU.UTF-8"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{'established'")
READ_WHOLE = re.compile(r"(?:WEB )?SAY ALL: <[^>]*> '(.*)' \(-?\d+--?\d+, current: -?\d+\)$")
# A verdict is heard at once: within this many seconds of the key that asked for it.
AT_ONCE = 2.0
# A process namespace of its own, so that this Orca sees no other Orca of the user (the one a
# blind maintainer reads with, another suite's) and no other sees it: Orca takes every process
# named orca of its user for its own. It ends, with what it started, when its first process
# (unshare's child) does, which dies with unshare. Its /proc, which lists only its own, is
# mounted by hand: in a chroot (a Debian root) unshare cannot make the mounts private itself,
# and there they are private already.
ALONE = ["unshare", "--mount", "--propagation", "unchanged", "--pid", "--fork", "--kill-child",
         "sh", "-c", 'mount --make-rprivate / 2>/dev/null; mount -t proc proc /proc && exec "$@"',
         "sh"]
if os.geteuid() != 0:
    ALONE[1:1] = ["--user", "--map-current-user"]


class Orca:
    """Orca on `desktop`, with a home of its own; `env` is what the programs it reads run with."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.home = tempfile.mkdtemp(prefix="quiz-orca-")
        config = os.path.join(self.home, ".config")
        # speech-dispatcher's own settings, but for the sound, which goes nowhere.
        shutil.copytree("/etc/speech-dispatcher", os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "a") as f:
            f.write('AudioOutputMethod "libao"\nDefaultModule espeak-ng\nDefaultLanguage "ru"\n')
        with open(os.path.join(self.home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        self.env = dict(desktop.env, HOME=self.home, XDG_CONFIG_HOME=config,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE="ru")
        self.log = os.path.join(self.home, "orca.log")
        self.process = subprocess.Popen(
            [*ALONE, sys.executable, os.path.join(HERE, "orca_line_buffered.py"),
             f"--debug-file={self.log}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0  # how much of the transcript the test has listened to
        version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
        # What this Orca says after a button's name, where it says the role (on a web page).
        self.button = " кнопка" if int(re.search(r"\d+", version).group(0)) >= 48 \
            else " нажимаемая кнопка"
        wait_until(self.utterances, "Orca to speak", timeout=60)

    def close(self):
        self.process.kill()
        self.process.wait()
        # speech-dispatcher, started by Orca, ends with the session; its home goes now.
        shutil.rmtree(self.home, ignore_errors=True)

    def log_lines(self):
        """Orca's debug log so far, a line each; none before Orca has written it."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def utterances(self, reading=False):
        """Everything Orca has said, one string an utterance, with the time it said it; with
        `reading`, its reading of a whole page too."""
        lines = self.log_lines()
        said = []
        for line in lines:
            stamp, _, rest = line.partition(" - ")
            # The words in quotes, then the voice they are said in (Orca 43 and 48 alike); or
            # a piece of a page read whole (on its load, or asked for), which Orca logs apart.
            words = SPOKEN.match(rest) or (reading and READ_WHOLE.match(rest))
            if words:
                said.append((stamp, words.group(1).strip()))
        return said

    def reading_stuck(self):
        """Whether Orca still takes itself to be reading the whole page seconds after a key
        stopped it: on a busy machine speech-dispatcher may drop, unreported, a piece of the
        reading that had not begun when other words came, and Orca then waits for it for
        good, saying no control's surroundings (a screen's title) and switching no mode by
        itself. Orca's fault, not the page's."""
        lines = self.log_lines()
        pieces = [i for i, line in enumerate(lines) if READ_WHOLE.search(line)]
        if not pieces:
            return False
        stopped = None
        for line in lines[pieces[-1]:]:
            stamp = line.partition(" - ")[0]
            try:
                h, m, sec = stamp.split(":")
                at = int(h) * 3600 + int(m) * 60 + float(sec)
            except ValueError:
                continue
            if stopped is None and "DEFAULT: Interrupting presentation" in line:
                stopped = at
            elif stopped is not None and "DEFAULT: In SayAll" in line and at - stopped > 2:
                return True
        return False

    def transcript(self, reading=False):
        return " ".join(text for _, text in self.utterances(reading))

    def since(self):
        """What Orca said after what the test last heard."""
        return self.transcript()[self.heard:]

    def listen(self):
        """Everything Orca has said so far is heard; what comes next is new."""
        self.heard = len(self.transcript())

    def hears(self, words, timeout=20):
        """Waits until Orca, after what the test last heard, says `words`, and hears up to
        them; returns how long after the wait began they were said, in seconds."""
        start = time.monotonic()
        try:
            wait_until(lambda: words in self.since(), f"Orca to say {words!r}", timeout=timeout)
        except Timeout:
            raise Timeout(f"Orca did not say {words!r}; it said: {self.since()!r}") from None
        took = time.monotonic() - start
        self.heard += self.since().index(words) + len(words)
        return took

    def hears_all(self, *phrases, timeout=20):
        """Waits until Orca, after what the test last heard, has said every one of `phrases`,
        in any order (a screen reader queues what it is told behind what it is saying), and
        hears up to the last of them."""
        try:
            wait_until(lambda: all(p in self.since() for p in phrases),
                       f"Orca to say {phrases!r}", timeout=timeout)
        except Timeout:
            raise Timeout(f"Orca did not say all of {phrases!r}; it said: {self.since()!r}") \
                from None
        since = self.since()
        self.heard += max(since.index(p) + len(p) for p in phrases)

    def hears_on_arrival(self, *phrases, timeout=60):
        """Waits until Orca, since it started, has said every one of `phrases`, in any order,
        whether as the page appears or in its reading of the page as the page loads. That
        reading goes on beside what is said on a key, so it counts only here, before any key;
        everything said so far is then heard."""
        try:
            wait_until(lambda: all(p in self.transcript(reading=True) for p in phrases),
                       f"Orca to say {phrases!r}", timeout=timeout)
        except Timeout:
            raise Timeout(f"Orca did not say all of {phrases!r}; it said: "
                          f"{self.transcript(reading=True)!r}") from None
        self.listen()

    def hears_either(self, *phrases, timeout=20):
        """Waits until Orca, after what the test last heard, says one of `phrases`; hears up
        to it and returns it."""
        def said():
            since = self.since()
            found = [(since.index(p), p) for p in phrases if p in since]
            return min(found) if found else None
        try:
            at, phrase = wait_until(said, f"Orca to say one of {phrases!r}", timeout=timeout)
        except Timeout:
            raise Timeout(f"Orca said none of {phrases!r}; it said: {self.since()!r}") from None
        self.heard += at + len(phrase)
        return phrase

    def key(self, *keys):
        """Presses `keys`, as a student at the keyboard does, after what Orca said is heard."""
        self.listen()
        self.desktop.xdotool("key", "--delay", "120", *keys)

    def tab_to(self, name, limit=15):
        """Tab until Orca names the control `name`, as a blind student finds a control."""
        for _ in range(limit):
            self.key("Tab")
            try:
                self.hears(name, timeout=5)
                return
            except Timeout:
                continue
        raise Timeout(f"no control {name!r} within {limit} presses of Tab")

    def verdict(self, said):
        """Space on «результат» or «ответ», and `said` heard with no move of the focus, within
        AT_ONCE seconds of the key."""
        pressed = time.monotonic()
        self.key("space")
        self.hears(said)
        took = time.monotonic() - pressed
        print(f"\n{said!r} heard {took * 1000:.0f} ms after the key", file=sys.stderr)
        if took > AT_ONCE:
            raise AssertionError(f"{said!r} heard {took:.1f} s after the key, over {AT_ONCE} s")

    def answer_questions_2_and_3(self, button=""):
        """Questions 2 and 3 as a blind student answers them, from question 2's arrival to
        question 3's verdict; `button` is what follows a button's name as this Orca says it."""
        self.hears_all("Какие из следующих утверждений верны:", "у куба 12 ребер")
        self.key("space")
        self.tab_to("квадрат")
        self.key("space")
        self.tab_to("результат" + button)
        self.verdict("Результат: верно")
        self.tab_to("следующий вопрос" + button)
        self.key("space")

        self.hears("вопрос 3")
        self.hears_all("Найти сумму длин всех ребер параллелепипеда", "Ответ")
        # Typed fast, as a pupil who knows the answer does: every digit reaches the box, and
        # none becomes a command of the screen reader.
        self.desktop.xdotool("type", "--delay", "120", "76")
        self.tab_to("результат" + button)
        self.verdict("Результат: верно")
