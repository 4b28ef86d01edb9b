# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The web build for the students who need more than a mouse, in headless Chromium through the
DevTools protocol: a screen reader's view and actions (the accessibility tree), tablets that
type with a tap and an on-screen keyboard, a phone that swipes, the warning, and the page's
words where a browser or the program fails.

Usage: test_web_devices.py ZIP_FOLDER   (the unpacked geometry-quiz-<version>-web folder)
"""

import base64
import io
import json
import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image  # Debian's python3-pil

from tests.e2e.controls import FORM1, FORM2, FORM3
from tests.web.browser import Browser, Server, wait_until
from tests.web.test_web_runs import GREEN, MAGENTA, YELLOW, pixel, screen_shown

FOLDER = None
QUESTION1 = ("Чему равна площадь поверхности прямоугольного параллепипеда, если его измерения "
             "равны 6, 8 и 4 см?")


class Page:
    """One browser on the quiz's page, with what the tests look at."""

    def __init__(self, test, url, size=(1280, 900), device=None, script=None):
        self.browser = b = Browser("ru-RU", size=size)
        test.addCleanup(b.close)
        if device:
            b.send("Emulation.setUserAgentOverride", userAgent=device["agent"],
                   platform=device["platform"])
            b.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            b.send("Emulation.setDeviceMetricsOverride", width=device["size"][0],
                   height=device["size"][1], deviceScaleFactor=device["scale"],
                   mobile=device["mobile"])
        if script:
            b.send("Page.addScriptToEvaluateOnNewDocument", source=script)
        b.send("Accessibility.enable")
        b.open(url)

    def colour(self, x=760, y=20):
        """The colour at (x, y) in the page's own pixels, whatever the device's scale."""
        shot = self.browser.send("Page.captureScreenshot", format="png", clip={
            "x": x, "y": y, "width": 1, "height": 1, "scale": 1})
        return pixel(base64.b64decode(shot["data"]), 0, 0)

    def row(self, y, width):
        """The colours of the page's row `y`, from its left edge `width` pixels on."""
        shot = self.browser.send("Page.captureScreenshot", format="png", clip={
            "x": 0, "y": y, "width": width, "height": 1, "scale": 1})
        # In the device's pixels, whatever the clip's scale: one of them for each of the page's.
        with Image.open(io.BytesIO(base64.b64decode(shot["data"]))) as image:
            image = image.convert("RGB")
            return [image.getpixel((x * image.width // width, 0)) for x in range(width)]

    def wait_for_screen(self, colour, x=760, y=20):
        wait_until(lambda: screen_shown(self.browser, colour, lambda: self.colour(x, y)),
                   f"the screen coloured {colour}")

    def status(self):
        return self.browser.evaluate("document.getElementById('status').textContent")

    def nodes(self):
        """The accessibility tree's nodes a screen reader meets: (role, name, value,
        properties, DOM node)."""
        found = []
        for n in self.browser.send("Accessibility.getFullAXTree")["nodes"]:
            if n.get("ignored"):
                continue
            found.append((n.get("role", {}).get("value"), n.get("name", {}).get("value"),
                          n.get("value", {}).get("value"),
                          {p["name"]: p["value"].get("value") for p in n.get("properties", [])},
                          n.get("backendDOMNodeId")))
        return found

    def node(self, role, name):
        return wait_until(lambda: next((n for n in self.nodes() if n[:2] == (role, name)), None),
                          f"the {role} {name!r} in the accessibility tree")

    def value(self, role, name, expected):
        wait_until(lambda: self.node(role, name)[2] == expected,
                   f"{expected!r} in the {role} {name!r}", timeout=10)

    def announced(self, words):
        """`words` in the page's polite live region, where a screen reader reads them at once,
        wherever its user is."""
        def heard():
            nodes = self.nodes()
            # The program's region, first in the page (the page's own line is hidden then).
            region = next((i for i, n in enumerate(nodes) if n[3].get("live") == "polite"), None)
            # Its text is among the few nodes it holds (a paragraph's, the text's own).
            return region is not None and any(n[:2] == ("StaticText", words)
                                              for n in nodes[region + 1:region + 6])
        wait_until(heard, f"{words!r} in the live region", timeout=10)

    def focused(self):
        return [n[:2] for n in self.nodes() if n[3].get("focused") and n[0] != "RootWebArea"]

    def focus_comes_to(self, role, name):
        wait_until(lambda: self.focused() == [(role, name)],
                   f"the focus on the {role} {name!r}", timeout=10)

    def key(self, key, code, keycode, text=""):
        """A key as it comes from a keyboard, or from a screen reader that passes it on."""
        b = self.browser
        b.send("Input.dispatchKeyEvent", type="keyDown", key=key, code=code,
               windowsVirtualKeyCode=keycode, text=text)
        b.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
               windowsVirtualKeyCode=keycode)

    def space(self):
        self.key(" ", "Space", 32, " ")

    def read_to(self, role, name):
        """The page's focus put on a control, as a screen reader does on the one it reads."""
        self.on_element(role, name, "function () { this.focus(); }")
        self.focus_comes_to(role, name)

    def checked(self, role, name):
        return self.node(role, name)[3].get("checked") == "true"

    def on_element(self, role, name, function):
        """Runs `function` on the element of the node, as a screen reader acts on it."""
        obj = self.browser.send("DOM.resolveNode", backendNodeId=self.node(role, name)[4])
        self.browser.send("Runtime.callFunctionOn", objectId=obj["object"]["objectId"],
                          functionDeclaration=function)

    def press(self, role, name):
        self.on_element(role, name, "function () { this.click(); }")

    def element_rect(self, tag, name):
        """Where the element of the shown control `name` stands in the page (a button by its
        caption, a text box, tag "input", by its name): left, top, width, height."""
        return self.browser.evaluate("""(() => {
            const element = [...document.getElementById("qt-shadow-container").shadowRoot
                             .querySelectorAll(".qt-window %s")].find(
                e => e.closest(".qt-window").style.display === "block"
                     && (e.getAttribute("aria-label") ?? e.textContent.replace("&", "")) === %s);
            const r = element.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
        })()""" % (tag, json.dumps(name)))

    def button_rect(self, caption):
        return self.element_rect("button", caption)

    def button_centre(self, caption):
        left, top, width, height = self.button_rect(caption)
        return left + width / 2, top + height / 2

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.browser.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def swipe(self, start, end, steps=10):
        (x0, y0), (x1, y1) = start, end
        self.browser.send("Input.dispatchTouchEvent", type="touchStart",
                          touchPoints=[{"x": x0, "y": y0}])
        for i in range(1, steps + 1):
            self.browser.send("Input.dispatchTouchEvent", type="touchMove", touchPoints=[
                {"x": x0 + (x1 - x0) * i / steps, "y": y0 + (y1 - y0) * i / steps}])
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def site_url(server):
    return server.url("index.html")


class Served(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server.for_class(cls, os.path.join(FOLDER, "site"))


class ScreenReader(Served):
    def setUp(self):
        self.page = Page(self, site_url(self.server))
        self.page.wait_for_screen(GREEN)

    def test_every_control_is_read_and_worked_from_the_tree(self):
        p = self.page
        for role, name in [("StaticText", QUESTION1), ("radio", "202"), ("radio", "208"),
                           ("radio", "192"), ("radio", "104"), ("button", "результат"),
                           ("textbox", "Результат"), ("button", "ответ"),
                           ("textbox", "Правильный ответ"), ("button", "следующий вопрос"),
                           ("image", "Рисунок: прямоугольный параллелепипед с измерениями 6, 8 и 4 см")]:
            p.node(role, name)
        p.press("radio", "208")
        wait_until(lambda: p.node("radio", "208")[3].get("checked") == "true", "208 chosen")
        self.assertEqual(p.node("radio", "202")[3].get("checked"), "false")
        p.press("button", "результат")
        p.value("textbox", "Результат", "Верно")
        p.announced("Результат: Верно")
        p.press("button", "ответ")
        p.announced("Правильный ответ: 208")
        p.press("button", "следующий вопрос")
        p.wait_for_screen(YELLOW)
        # The hidden screen leaves the page two frames after the next has taken the focus.
        wait_until(lambda: all(n[:2] != ("radio", "208") for n in p.nodes()),
                   "the hidden screen to leave the tree")
        boxes = [n[1] for n in p.nodes() if n[0] == "checkbox"]
        self.assertEqual(len(boxes), 5, boxes)
        for name in (boxes[0], boxes[3]):
            p.press("checkbox", name)
            wait_until(lambda: p.node("checkbox", name)[3].get("checked") == "true", f"{name} ticked")
        p.press("button", "результат")
        p.value("textbox", "Результат", "верно")
        p.press("button", "следующий вопрос")
        p.wait_for_screen(MAGENTA)
        # Typed as a screen reader's user types: into the focused box of the tree.
        p.on_element("textbox", "Ответ", "function () { this.focus(); }")
        p.browser.type("76")
        p.value("textbox", "Ответ", "76")
        p.press("button", "результат")
        p.value("textbox", "Результат", "верно")
        p.press("button", "выход")
        wait_until(lambda: "Тест окончен" in p.status(), "the end of the test")

    def test_the_reader_and_the_keys_act_on_the_same_control(self):
        p = self.page
        p.focus_comes_to("radio", "202")  # shown from the start, where Space would act
        p.read_to("radio", "208")
        p.space()
        wait_until(lambda: p.checked("radio", "208"), "208 chosen by Space")
        self.assertFalse(p.checked("radio", "202"))
        p.read_to("button", "результат")
        p.space()
        p.value("textbox", "Результат", "Верно")
        p.announced("Результат: Верно")
        p.read_to("button", "следующий вопрос")
        p.space()
        p.wait_for_screen(YELLOW)
        boxes = [n[1] for n in p.nodes() if n[0] == "checkbox"]
        p.focus_comes_to("checkbox", boxes[0])
        p.read_to("checkbox", boxes[3])
        p.space()
        wait_until(lambda: p.checked("checkbox", boxes[3]), "the fourth box ticked by Space")
        self.assertFalse(p.checked("checkbox", boxes[0]))

    def test_each_screen_is_a_main_region_headed_by_its_question(self):
        p = self.page
        p.node("main", "вопрос 1")
        self.assertEqual(p.node("heading", QUESTION1)[3].get("level"), 1)
        p.node("radiogroup", QUESTION1)  # the options, named by their question
        p.announced(QUESTION1)  # said as the quiz appears
        p.press("button", "следующий вопрос")
        p.wait_for_screen(YELLOW)
        p.node("main", "вопрос2")
        p.node("heading", "Какие из следующих утверждений верны:")
        self.assertEqual([n for n in p.nodes() if n[0] in ("main", "radiogroup")],
                         [n for n in p.nodes() if n[:2] == ("main", "вопрос2")])

    def test_the_focus_in_the_tree_follows_the_keys(self):
        p = self.page
        p.browser.click(760, 20)  # the student's first click gives the page the keyboard
        for key, shift, expected in [("Tab", 0, ("button", "результат")),
                                     ("Tab", 0, ("textbox", "Результат")),
                                     ("Tab", 8, ("button", "результат"))]:
            p.browser.key(key, key, 9, modifiers=shift)
            wait_until(lambda: p.focused() == [expected], f"{expected} focused; {p.focused()}")


DEVICES = {
    "iPad": {"agent": "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 "
                      "(KHTML, like Gecko) Version/18.0 Safari/605.1.15",
             "platform": "MacIntel", "size": (1024, 768), "scale": 2, "mobile": False},
    "Android tablet": {"agent": "Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 "
                                "(KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36",
                       "platform": "Linux armv8l", "size": (1024, 768), "scale": 2,
                       "mobile": True},
    "Chromebook": {"agent": "Mozilla/5.0 (X11; CrOS x86_64 16033.58.0) AppleWebKit/537.36 "
                            "(KHTML, like Gecko) Chrome/156.0.0.0 Safari/537.36",
                   "platform": "Linux x86_64", "size": (1024, 768), "scale": 2, "mobile": False},
    "phone": {"agent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
                       "(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36",
              "platform": "Linux armv8l", "size": (390, 844), "scale": 3, "mobile": True},
}

# What the page's focused element is, through Qt's shadow root: editable or not.
FOCUSED_EDITABLE = """(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement)
        element = element.shadowRoot.activeElement;
    return !!element && (element.tagName === "INPUT" || element.tagName === "TEXTAREA"
                         || element.isContentEditable) && !element.readOnly;
})()"""


class Tablets(Served):
    def answer_question3(self, device, key_by_key):
        p = Page(self, site_url(self.server), device=DEVICES[device])
        p.wait_for_screen(GREEN)
        p.tap(*FORM1["Command3"])
        p.wait_for_screen(YELLOW)
        p.tap(*FORM2["Command2"])
        p.wait_for_screen(MAGENTA)
        p.tap(*FORM3["Text1"])
        wait_until(lambda: p.browser.evaluate(FOCUSED_EDITABLE), "an editable element focused")
        if key_by_key:
            for c in "76":
                p.browser.send("Input.dispatchKeyEvent", type="keyDown", key=c, text=c)
                p.browser.send("Input.dispatchKeyEvent", type="keyUp", key=c)
        else:
            p.browser.type("76")
        p.value("textbox", "Ответ", "76")
        p.tap(*FORM3["Command1"])
        p.value("textbox", "Результат", "верно")
        return p

    def test_a_tap_opens_the_keyboard_and_76_arrives_whole(self):
        for device in ("iPad", "Android tablet", "Chromebook"):
            for key_by_key in (False, True):
                with self.subTest(device=device, key_by_key=key_by_key):
                    self.answer_question3(device, key_by_key)

    def test_select_all_and_copy_from_a_keyboard(self):
        # With the keyboard's own shortcut key: Command on an iPad, Ctrl elsewhere.
        for device, shortcut in (("iPad", 4), ("Android tablet", 2)):
            with self.subTest(device=device):
                p = self.answer_question3(device, key_by_key=True)
                p.tap(*FORM3["Text2"])
                p.browser.key("a", "KeyA", 65, modifiers=shortcut)
                p.browser.key("c", "KeyC", 67, modifiers=shortcut)
                wait_until(lambda: p.browser.evaluate("window.lastCopy") == "верно",
                           "the verdict copied", timeout=10)
                p.value("textbox", "Результат", "верно")  # not typed over by the keys


class Phone(Served):
    def test_every_control_is_reached_by_swiping_and_the_page_zooms(self):
        p = Page(self, site_url(self.server), size=(390, 844), device=DEVICES["phone"])
        p.wait_for_screen(GREEN, 5, 5)
        x, y = FORM1["Command3"]  # «следующий вопрос», beyond the phone's right edge
        self.assertGreater(x, 390)
        # Swiped left to the screen's right end, which then stands at the phone's right edge:
        # the button comes to stand that much further left.
        shifted = x - (735 - 390)
        wait_until(lambda: (p.swipe((350, 500), (50, 500)), p.colour(shifted, y) != GREEN)[1],
                   "the button swiped into view", timeout=30)
        # Its element has moved with it, where a phone's screen reader reads under a finger:
        # its left edge is the button's as drawn, where the screen's colour ends left of
        # `shifted` on the button's row. Both are looked at together, as the swipe may still
        # carry the screen on.
        def element_under_button():
            row = p.row(y, 390)
            screen = next((x for x in range(shifted, -1, -1) if row[x] == GREEN), None)
            return screen is not None \
                and abs(p.button_rect("следующий вопрос")[0] - (screen + 1)) < 4
        wait_until(element_under_button, "the button's element under the button drawn")
        p.tap(shifted, y)
        p.wait_for_screen(YELLOW, 20, 5)
        viewport = p.browser.evaluate("document.querySelector('meta[name=viewport]').content")
        self.assertNotIn("user-scalable", viewport)
        self.assertEqual(p.browser.evaluate(
            "getComputedStyle(document.getElementById('qt-shadow-container').shadowRoot"
            ".querySelector('.qt-window')).touchAction"), "pinch-zoom")


    def test_a_verdict_comes_into_view_where_it_is_written(self):
        # «результат» stands at the phone's right edge, its box beside it partly beyond it: the
        # screen scrolls the box into view, and its element with it.
        p = Page(self, site_url(self.server), size=(390, 844), device=DEVICES["phone"])
        p.wait_for_screen(GREEN, 5, 5)
        left, top, width, height = p.element_rect("input", "Результат")
        self.assertGreater(left + width, 390)
        x, y = FORM1["Command1"]
        p.tap(min(x, 380), y)

        def in_view():
            # The box drawn whole where its element is: white inside, then the screen's
            # colour again before the phone's right edge.
            left, top, width, height = p.element_rect("input", "Результат")
            if left < 0 or top < 0 or top + height > 844:
                return False
            row = p.row(int(top + height / 2), 390)
            return row[389] == GREEN and (255, 255, 255) in row[int(left):]
        wait_until(in_view, "the verdict's box in view")


class ShortPage(Served):
    def test_the_wheel_scrolls_a_screen_taller_than_the_page(self):
        p = Page(self, site_url(self.server), size=(1280, 300))
        p.wait_for_screen(GREEN)
        x, y = FORM1["Command3"]  # «следующий вопрос», its lower edge at the page's foot
        wait_until(lambda: p.colour(x, 290) != GREEN, "the button drawn at the page's foot")
        p.browser.wheel(300, 150, 120)
        wait_until(lambda: p.colour(x, 290) == GREEN, "the screen scrolled up by the wheel")

    def test_a_page_made_smaller_once_the_screen_stands_scrolls_it(self):
        # As a page zoomed in once question 1 has shown: the screen fits into what is left.
        p = Page(self, site_url(self.server))
        p.wait_for_screen(GREEN)
        p.browser.send("Emulation.setDeviceMetricsOverride", width=1280, height=300,
                       deviceScaleFactor=1, mobile=False)
        x, y = FORM1["Command3"]
        wait_until(lambda: p.colour(x, 290) != GREEN, "the button drawn at the page's foot")
        p.browser.wheel(300, 150, 120)
        wait_until(lambda: p.colour(x, 290) == GREEN, "the screen scrolled up by the wheel")


class Warning(Served):
    def question3(self):
        p = Page(self, site_url(self.server))
        p.wait_for_screen(GREEN)
        p.press("button", "следующий вопрос")
        p.wait_for_screen(YELLOW)
        p.press("button", "следующий вопрос")
        p.wait_for_screen(MAGENTA)
        return p

    def test_a_click_beside_the_warning_is_harmless_and_ok_closes_it(self):
        p = self.question3()
        p.browser.click(*FORM3["Text1"])
        p.browser.type("a")
        p.browser.click(*FORM3["Command1"])
        wait_until(lambda: p.colour(640, 450) != MAGENTA, "the warning")
        p.browser.click(100, 800)
        p.browser.click(1200, 100)
        # «ОК» clicked with the mouse in the middle of its element, where a screen reader's
        # touch finds it: so the element must stand on the button the box draws.
        p.browser.click(*p.button_centre("ОК"))
        wait_until(lambda: p.colour(640, 450) == MAGENTA, "the warning to close")
        self.assertNotIn("RangeError", p.browser.console_text())

    def test_the_warning_is_a_modal_alert_that_gives_the_focus_back(self):
        p = self.question3()
        p.focus_comes_to("textbox", "Ответ")
        p.browser.type("abc")
        p.value("textbox", "Ответ", "abc")
        p.read_to("button", "результат")
        p.space()
        p.focus_comes_to("button", "ОК")
        alert = p.node("alertdialog", "вопрос 3")
        self.assertTrue(alert[3].get("modal"))
        texts = [n[1] for n in p.nodes() if n[0] == "StaticText"]
        self.assertIn("Ответ должен быть числом.", texts)
        described = self.described_by(p, alert)
        self.assertTrue(described.startswith("Ответ должен быть числом. Введите число цифрами"),
                        described)
        p.space()
        p.focus_comes_to("textbox", "Ответ")
        p.value("textbox", "Ответ", "abc")
        self.assertIsNone(next((n for n in p.nodes() if n[0] == "alertdialog"), None))

    @staticmethod
    def described_by(p, node):
        obj = p.browser.send("DOM.resolveNode", backendNodeId=node[4])
        return p.browser.send("Runtime.callFunctionOn", objectId=obj["object"]["objectId"],
                              returnByValue=True, functionDeclaration="""function () {
            const root = this.getRootNode();
            return this.getAttribute("aria-describedby").split(" ").map(
                id => root.getElementById(id).textContent).join(" ");
        }""")["result"]["value"]


class Audit(Served):
    """axe-core's WCAG 2.1 A and AA rules on every page a student meets."""

    RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]

    def violations(self, p):
        return p.browser.evaluate(
            f"axe.run(document, {{runOnly: {self.RULES}}}).then(r => r.violations.map("
            "v => `${v.id}: ${v.nodes.map(n => n.html.slice(0, 120)).join(' | ')}`))")

    def test_no_violation_from_loading_to_the_end(self):
        with open(os.environ["AXE_CORE"], encoding="utf-8") as f:
            axe = f.read()
        # The loading page audited as soon as it stands, before the program replaces it.
        p = Page(self, site_url(self.server), script=axe + """;
            document.addEventListener("DOMContentLoaded", () => {
                window.loadingAudit = axe.run(document, {runOnly: %s}).then(
                    r => r.violations.map(v => v.id));
            });""" % self.RULES)
        self.assertEqual(p.browser.evaluate("window.loadingAudit"), [], "the loading page")
        p.wait_for_screen(GREEN)
        self.assertEqual(self.violations(p), [], "question 1")
        p.press("button", "следующий вопрос")
        p.wait_for_screen(YELLOW)
        self.assertEqual(self.violations(p), [], "question 2")
        p.press("button", "следующий вопрос")
        p.wait_for_screen(MAGENTA)
        self.assertEqual(self.violations(p), [], "question 3")
        p.browser.type("a")
        p.press("button", "результат")
        p.focus_comes_to("button", "ОК")
        self.assertEqual(self.violations(p), [], "the warning")
        p.press("button", "ОК")
        p.press("button", "выход")
        wait_until(lambda: "Тест окончен" in p.status(), "the end of the test")
        self.assertEqual(self.violations(p), [], "the end page")
        self.assertEqual(p.focused(), [], "something of the test still focused")
        self.assertIsNone(next((n for n in p.nodes() if n[0] == "textbox"), None))


class PageWords(unittest.TestCase):
    """What the page says where the browser lacks something or the program fails."""

    def word(self, url, script=None):
        p = Page(self, url, script=script)
        return wait_until(lambda: (lambda text: text if text and "загружается" not in text else None)(
            p.status()), "the page's word")

    def serve(self, folder):
        server = Server(folder)
        self.addCleanup(server.close)
        return server.url("index.html")

    def test_a_browser_without_what_the_quiz_needs(self):
        site = self.serve(os.path.join(FOLDER, "site"))
        single = "file://" + os.path.join(os.path.abspath(FOLDER), "geometry-quiz.html")
        for url, hidden, words in [(site, "WebAssembly", "(нет WebAssembly)"),
                                   (site, "BigInt64Array", "нет BigInt64Array"),
                                   (single, "DecompressionStream", "нет DecompressionStream")]:
            with self.subTest(hidden=hidden):
                self.assertIn(words, self.word(url, f"delete window.{hidden};"))

    def test_streams_missing_only_take_the_progress_away(self):
        p = Page(self, self.serve(os.path.join(FOLDER, "site")), script="delete window.TransformStream;")
        p.wait_for_screen(GREEN)

    def test_index_from_disk_names_the_single_file(self):
        words = self.word("file://" + os.path.join(os.path.abspath(FOLDER), "site", "index.html"))
        self.assertIn("geometry-quiz.html", words)

    def site_copy(self):
        folder = tempfile.mkdtemp(prefix="quiz-site-")
        self.addCleanup(shutil.rmtree, folder)
        shutil.copytree(os.path.join(FOLDER, "site"), folder, dirs_exist_ok=True)
        return folder

    def test_a_failed_download_names_the_folder_to_copy(self):
        for missing in ("geometry-quiz.wasm", "qtloader.js"):
            with self.subTest(missing=missing):
                folder = self.site_copy()
                os.remove(os.path.join(folder, missing))
                words = self.word(self.serve(folder))
                # The student's step first, the teacher's on a line after it, the browser's
                # detail in brackets before the teacher's full stop.
                self.assertTrue(words.startswith("Тест не загрузился. Обновите страницу"), words)
                self.assertIn("\nУчителю:", words)
                self.assertIn("«site»", words)
                self.assertNotIn("слишком стар", words)
                self.assertTrue(words.endswith(").") and ". (" not in words, words)

    def test_a_site_that_forbids_webassembly_is_told_to_the_teacher(self):
        """A Content-Security-Policy without 'wasm-unsafe-eval': reloading cannot help."""
        folder = self.site_copy()
        index = os.path.join(folder, "index.html")
        with open(index, encoding="utf-8") as f:
            html = f.read()
        with open(index, "w", encoding="utf-8") as f:
            f.write(html.replace("<head>", "<head>\n<meta http-equiv=\"Content-Security-Policy\" "
                                 "content=\"script-src 'self' blob:\">", 1))
        words = self.word(self.serve(folder))
        self.assertIn("'wasm-unsafe-eval'", words)
        self.assertNotIn("F5", words)

    def test_a_program_that_fails_is_reported_with_what_to_do(self):
        site = self.serve(os.path.join(FOLDER, "site"))
        fail = ("WebAssembly.instantiate = () => Promise.reject("
                "new WebAssembly.LinkError('import missing'));")
        self.assertIn("Обновите страницу", self.word(site, fail))
        # A trap while the test runs: the screen does not stand frozen.
        p = Page(self, site)
        p.wait_for_screen(GREEN)
        p.browser.evaluate("setTimeout(() => { throw new WebAssembly.RuntimeError('unreachable'); })")
        wait_until(lambda: "Обновите страницу" in p.status(), "the page's word on the failure")


if __name__ == "__main__":
    FOLDER = sys.argv.pop(1)
    unittest.main(verbosity=2)
