# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A student's runs of the web build in real headless Chromium, driven by real mouse and key
events through the DevTools protocol: over HTTP on 127.0.0.1 from the folder for a web server,
and as the single file opened from disk.

Usage: test_web_runs.py ZIP_FOLDER   (the unpacked geometry-quiz-<version>-web folder)
"""

import io
import os
import re
import shutil
import subprocess
import sys
import unittest

from PIL import Image  # Debian's python3-pil

from tests.web.browser import Browser, Server, wait_until
from tests.e2e.controls import FORM1, FORM2, FORM3, indicator

FOLDER = None
# The colours of the three screens' backgrounds, and of the page itself.
GREEN, YELLOW, MAGENTA = (192, 255, 192), (255, 255, 128), (255, 192, 255)
# Where each option's dot and each box's tick is drawn, by the control a run chooses.
INDICATORS = {name: indicator(form, name) for form, name in [
    ("Form1", "Option2"), ("Form1", "Option3"), ("Form2", "Check1"), ("Form2", "Check2"),
    ("Form2", "Check4")]}


def pixel(png, x, y):
    """The colour at (x, y) of a PNG screenshot."""
    with Image.open(io.BytesIO(png)) as image:
        return image.convert("RGB").getpixel((x, y))


# The Content-Security-Policy the README tells a site's administrator the quiz needs.
README_POLICY = "script-src 'self' 'wasm-unsafe-eval'"


# Whether one of the program's windows is shown: the loading page wears the first screen's
# green, so the colour alone is no sign that the program is there to be clicked.
PROGRAM_SHOWN = """(() => {
    const root = document.getElementById("qt-shadow-container")?.shadowRoot;
    return !!root && [...root.querySelectorAll(".qt-window")].some(w => w.style.display === "block");
})()"""


# The format of the icon in each title bar on show: the program's own icon is a PNG, the logo
# Qt puts there when a window has none an SVG.
TITLE_BAR_ICONS = """(() => {
    const root = document.getElementById("qt-shadow-container").shadowRoot;
    return [...root.querySelectorAll(".qt-window .title-bar")]
        .filter(bar => bar.closest(".qt-window").style.display === "block"
                       && getComputedStyle(bar).display !== "none")
        .map(bar => bar.querySelector("img").src.split(";")[0]);
})()"""


# Each value the page gives its progress bar, in order.
PROGRESS_SEEN = """
window.progressSeen = [];
const progressValue = Object.getOwnPropertyDescriptor(HTMLProgressElement.prototype, "value");
Object.defineProperty(HTMLProgressElement.prototype, "value", {
    get: progressValue.get,
    set(value) { window.progressSeen.push(Number(value)); progressValue.set.call(this, value); },
    configurable: true,
});
"""


def screen_shown(browser, colour, screenshot_pixel):
    """The program's screen of `colour` is up in `browser`: a window of the program's is shown
    and `screenshot_pixel()` (a spot of the screen's own background) has that colour."""
    return screenshot_pixel() == colour and bool(browser.evaluate(PROGRAM_SHOWN))


class WebRuns:
    language = "ru-RU"

    def setUp(self):
        self.browser = Browser(self.language)
        self.addCleanup(self.browser.close)
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=PROGRESS_SEEN)
        self.browser.open(self.url())
        self.wait_for_screen(GREEN)
        # The page's first click gives it the keyboard focus; a student's first click does too.
        self.browser.click(760, 20)

    def wait_for_screen(self, colour):
        # A spot of the screen's own background, right of every control.
        wait_until(lambda: screen_shown(self.browser, colour,
                                        lambda: pixel(self.browser.screenshot(), 760, 20)),
                   f"the screen coloured {colour}")

    def choose(self, controls, name):
        """Clicks an option or a box once, as a student does, and waits for its dot or tick:
        a second click would untick a box whose tick the screenshot has not caught up with."""
        self.browser.click(*controls[name])
        wait_until(lambda: sum(pixel(self.browser.screenshot(), *INDICATORS[name])) < 3 * 128,
                   f"{name} chosen", timeout=10)

    def status(self):
        return self.browser.evaluate("document.getElementById('status').textContent")

    def read_box(self, x, y, expected):
        """The text of the box at (x, y): selected and copied with the keyboard, as a student
        would, and read back from the page's clipboard."""
        b = self.browser
        seen = []

        def copied():
            b.click(x, y)
            b.key("a", "KeyA", 65, modifiers=2)
            b.key("c", "KeyC", 67, modifiers=2)
            seen.append(b.evaluate("window.lastCopy"))
            return seen[-1] == expected
        try:
            wait_until(copied, f"{expected!r} in the box at ({x}, {y})", timeout=10)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; it held {seen[-1]!r}") from None

    def assert_empty(self, x, y):
        """The box at (x, y) holds nothing: what is typed into it is all it holds."""
        self.browser.click(x, y)
        self.type("x")
        self.read_box(x, y, "x")

    def type(self, text):
        for c in text:
            self.browser.send("Input.dispatchKeyEvent", type="keyDown", key=c, text=c)
            self.browser.send("Input.dispatchKeyEvent", type="keyUp", key=c)

    def test_a_whole_run_with_right_answers_and_the_end(self):
        b = self.browser
        self.choose(FORM1, "Option2")
        b.click(*FORM1["Command1"])
        b.click(*FORM1["Command2"])
        self.read_box(*FORM1["Text2"], "208")
        self.read_box(*FORM1["Text1"], "Верно")
        b.click(*FORM1["Command3"])
        self.wait_for_screen(YELLOW)
        self.choose(FORM2, "Check1")
        self.choose(FORM2, "Check4")
        b.click(*FORM2["Command1"])
        self.read_box(*FORM2["Text1"], "верно")
        b.click(*FORM2["Command2"])
        self.wait_for_screen(MAGENTA)
        b.click(*FORM3["Text1"])
        self.type("76")
        b.click(*FORM3["Command1"])
        self.read_box(*FORM3["Text2"], "верно")
        b.click(*FORM3["Command3"])
        wait_until(lambda: "Тест окончен" in self.status(), "the page to say the test is over")
        # A teacher who opens the browser's console finds nothing there to take for a fault.
        self.assertEqual(b.console_text(), "")

    def test_wrong_answers_and_the_warning(self):
        b = self.browser
        self.choose(FORM1, "Option3")
        b.click(*FORM1["Command1"])
        self.read_box(*FORM1["Text1"], "Ошибка")
        b.click(*FORM1["Command3"])
        self.wait_for_screen(YELLOW)
        self.choose(FORM2, "Check2")
        b.click(*FORM2["Command1"])
        self.read_box(*FORM2["Text1"], "не верно")
        b.click(*FORM2["Command2"])
        self.wait_for_screen(MAGENTA)
        b.click(*FORM3["Text1"])
        self.type(self.half)
        b.click(*FORM3["Command1"])
        self.read_box(*FORM3["Text2"], "не верное")
        b.click(*FORM3["Text1"])
        b.key("a", "KeyA", 65, modifiers=2)
        self.type("abc")
        b.click(*FORM3["Command1"])
        # The warning is a box over the screen: the screen's background shows around it.
        wait_until(lambda: pixel(b.screenshot(), 640, 440) != MAGENTA, "the warning")
        self.assertEqual(pixel(b.screenshot(), 760, 20), MAGENTA)
        self.assertEqual(b.evaluate(TITLE_BAR_ICONS), ["data:image/png"])
        b.key("Enter", "Enter", 13)
        wait_until(lambda: pixel(b.screenshot(), 640, 440) == MAGENTA, "the warning to close")
        self.assert_empty(*FORM3["Text2"])  # no verdict beside an answer that is not a number


class UnderTheReadmesPolicy(WebRuns, unittest.TestCase):
    """A school's site that sends the Content-Security-Policy the README gives."""
    half = "76,5"

    @classmethod
    def setUpClass(cls):
        cls.server = Server.for_class(cls, os.path.join(FOLDER, "site"), headers={
            "Content-Security-Policy": README_POLICY})

    def url(self):
        return self.server.url("index.html")

    def under(self, policy):
        """A browser on the page of a site that sends `policy`."""
        server = Server(os.path.join(FOLDER, "site"), headers={"Content-Security-Policy": policy})
        self.addCleanup(server.close)
        browser = Browser(self.language)
        self.addCleanup(browser.close)
        browser.open(server.url("index.html"))
        return browser

    def test_a_site_that_forbids_workers_still_runs_it(self):
        # The page downloads the program itself then, with its bar left running.
        browser = self.under(README_POLICY + "; worker-src 'none'")
        wait_until(lambda: screen_shown(browser, GREEN,
                                        lambda: pixel(browser.screenshot(), 760, 20)),
                   "the first screen")

    def test_a_site_that_forbids_webassembly_is_told_to_the_teacher(self):
        browser = self.under("script-src 'self'")
        words = wait_until(lambda: (lambda text: text if "загружается" not in text else None)(
            browser.evaluate("document.getElementById('status').textContent")), "the page's word")
        self.assertIn("'wasm-unsafe-eval'", words)


class OverHttp(WebRuns, unittest.TestCase):
    half = "76,5"  # the decimal separator of a Russian browser

    @classmethod
    def setUpClass(cls):
        cls.server = Server.for_class(cls, os.path.join(FOLDER, "site"))

    def url(self):
        return self.server.url("index.html")

    def test_the_page_asks_for_no_file_the_folder_lacks(self):
        # Without an icon of its own a page has the browser ask the server for favicon.ico.
        # A new browser: setUp's has the answer to that request cached already.
        browser = Browser(self.language)
        self.addCleanup(browser.close)
        browser.send("Network.enable")
        browser.open(self.url())
        wait_until(lambda: screen_shown(browser, GREEN,
                                        lambda: pixel(browser.screenshot(), 760, 20)),
                   "the first screen")
        responses = [e["params"]["response"] for e in list(browser.events)
                     if e.get("method") == "Network.responseReceived"]
        self.assertIn(self.url(), [r["url"] for r in responses])
        self.assertEqual([(r["url"], r["status"]) for r in responses if r["status"] >= 400], [])

    def test_the_progress_bar_counted_the_whole_download(self):
        seen = self.browser.evaluate("window.progressSeen")
        self.assertGreater(len([v for v in seen if 0 < v < 1]), 1, seen)  # counted as it came
        self.assertEqual(seen[-1], 1)


class OverHttpInEnglish(OverHttp):
    language = "en-US"
    half = "76.5"


class FromDisk(WebRuns, unittest.TestCase):
    half = "76,5"

    def url(self):
        return "file://" + os.path.join(os.path.abspath(FOLDER), "geometry-quiz.html")


class BrowserLacks(unittest.TestCase):
    """A browser without what the quiz needs gets a clear word in Russian, not a blank page."""

    def lacking(self, flags=(), script=None):
        server = Server(os.path.join(FOLDER, "site"))
        self.addCleanup(server.close)
        browser = Browser("ru-RU", flags=flags)
        self.addCleanup(browser.close)
        if script:
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=script)
        browser.open(server.url("index.html"))
        return wait_until(lambda: (lambda text: text if text and "загружается" not in text
                                   else None)(browser.evaluate(
                                       "document.getElementById('status')?.textContent")),
                          "the page's word")

    def test_without_webassembly(self):
        # Chromium has no switch that takes WebAssembly away; the page sees a browser without it.
        self.assertIn("не умеет запускать тест",
                      self.lacking(script="delete window.WebAssembly;"))

    def test_without_webgl_the_quiz_runs(self):
        # The screens are drawn on a canvas's 2D context: a browser with WebGL off runs them.
        server = Server(os.path.join(FOLDER, "site"))
        self.addCleanup(server.close)
        browser = Browser("ru-RU", flags=["--disable-webgl", "--disable-3d-apis"])
        self.addCleanup(browser.close)
        browser.open(server.url("index.html"))
        wait_until(lambda: screen_shown(browser, GREEN,
                                        lambda: pixel(browser.screenshot(), 760, 20)),
                   "the first screen")


class WebZip(unittest.TestCase):
    def test_readme_is_for_every_notepad_and_its_sizes_hold(self):
        with open(os.path.join(FOLDER, "README.txt"), "rb") as f:
            data = f.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        self.assertEqual(data.count(b"\n"), data.count(b"\r\n"), "not CRLF throughout")
        text = data.decode("utf-8-sig")
        self.assertIn("3,5", text)
        self.assertNotIn("76,5", text)  # beside question 3's right answer, it would mislead

        def megabytes(size):
            # As Explorer and a learning platform show a file's size: in units of 2^20 bytes.
            return f"{size / 2**20:.1f}".replace(".", ",") + "\u00a0МБ"
        single = os.path.getsize(os.path.join(FOLDER, "geometry-quiz.html"))
        site = sum(os.path.getsize(os.path.join(FOLDER, "site", name))
                   for name in os.listdir(os.path.join(FOLDER, "site")))
        self.assertIn(f"около {megabytes(single)}", text)
        self.assertIn(f"передаёт {megabytes(site)}", text)

    def test_readme_gives_the_policy_a_run_passed_under(self):
        with open(os.path.join(FOLDER, "README.txt"), encoding="utf-8-sig") as f:
            self.assertIn(README_POLICY, " ".join(f.read().split()))

    def test_readme_names_the_chromium_these_tests_ran_in(self):
        with open(os.path.join(FOLDER, "README.txt"), encoding="utf-8-sig") as f:
            named = re.search(r"Проверено в Chromium (\S+) ", f.read())
        ran = subprocess.run([shutil.which("chromium") or "/usr/bin/chromium", "--version"],
                             capture_output=True, text=True, check=True).stdout
        self.assertIsNotNone(named, "no Chromium named")
        self.assertEqual(named.group(1), re.search(r"\d+", ran).group(0), ran)

    def test_the_single_file_shows_a_running_bar_while_it_downloads(self):
        """Nothing counts the download of the page itself: its bar runs rather than stand at 0
        (a student on a slow link saw it stand still for half a minute)."""
        with open(os.path.join(FOLDER, "geometry-quiz.html"), encoding="utf-8") as f:
            bar = re.search(r"<progress\b[^>]*>", f.read()).group(0)
        self.assertNotIn("value=", bar)

    def test_notice_names_the_program(self):
        with open(os.path.join(FOLDER, "LICENSE.third-party.txt"), encoding="utf-8") as f:
            self.assertEqual(f.readline().rstrip(), "Third-party code in geometry-quiz.wasm")

    def test_qt_was_built_with_debians_patches(self):
        with open(os.path.join(FOLDER, "LICENSE.Qt.txt"), encoding="utf-8") as f:
            qt = f.read().replace("\r\n", "\n")
        self.assertIn("\n  upstream_cve-2025-5992_input_range_qcolortransformation.diff\n", qt)


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main(verbosity=2)
