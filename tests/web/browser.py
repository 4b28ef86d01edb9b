# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Headless Chromium driven through the DevTools protocol: pages, real input events, the
console and screenshots, for the web build's tests and benchmark."""

import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.request

import websocket  # Debian's python3-websocket

from tests.e2e.desktop import wait_until


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def stop(process, timeout=20):
    """Ends a browser or driver process: asked first, then killed."""
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Server:
    """A static web server for `folder` on 127.0.0.1, adding `headers` to every response."""

    @classmethod
    def for_class(cls, test_class, folder, headers=None):
        """A server for every test of `test_class`, closed after its last."""
        server = cls(folder, headers)
        test_class.addClassCleanup(server.close)
        return server

    def __init__(self, folder, headers=None):
        self.port = free_port()
        top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        self.process = subprocess.Popen(
            [sys.executable, "-m", "tests.web.static_server", str(self.port),
             json.dumps(headers or {})],
            cwd=folder, env=dict(os.environ, PYTHONPATH=top), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_until(self._up, "the web server")

    def _up(self):
        try:
            urllib.request.urlopen(f"http://127.0.0.1:{self.port}/", timeout=1).close()
            return True
        except OSError:
            return False

    def url(self, path):
        return f"http://127.0.0.1:{self.port}/{path}"

    def close(self):
        self.process.terminate()
        self.process.wait()


# What the page copies to the clipboard, kept where a test can read it: headless Chromium has
# no clipboard of its own to read back.
CLIPBOARD_HOOK = """
(function () {
    const keep = text => { window.lastCopy = String(text); };
    const setData = DataTransfer.prototype.setData;
    DataTransfer.prototype.setData = function (type, data) {
        if (String(type).startsWith("text/plain"))
            keep(data);
        return setData.call(this, type, data);
    };
    if (navigator.clipboard) {
        navigator.clipboard.writeText = text => { keep(text); return Promise.resolve(); };
        navigator.clipboard.write = async items => {
            for (const item of items)
                if (item.types.includes("text/plain"))
                    keep(await (await item.getType("text/plain")).text());
        };
    }
})();
"""


CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
FIREFOX = shutil.which("firefox-esr") or "/usr/bin/firefox-esr"


def chromium_flags(language):
    """What every Chromium of the tests starts with: a first run with nothing of its own going
    on beside the page, in `language`; as root, without the sandbox, which will not start so."""
    flags = ["--no-first-run", "--no-default-browser-check", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-gpu", f"--lang={language}"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")
    return flags


def firefox_profile(profile):
    """Preferences for every Firefox of the tests in `profile`: a first run that shows no
    welcome, offers nothing, and asks for pages in Russian."""
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as f:
        for pref, value in [("browser.shell.checkDefaultBrowser", "false"),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("browser.aboutwelcome.enabled", "false"),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("browser.translations.automaticallyPopup", "false"),
                            ("intl.accept_languages", '"ru-RU, ru"')]:
            f.write(f'user_pref("{pref}", {value});\n')


class Browser:
    """One headless Chromium with one page, in a language of its own (ru-RU, en-US)."""

    def __init__(self, language="ru-RU", size=(1280, 900), flags=()):
        self.profile = tempfile.mkdtemp(prefix="quiz-chromium-")
        self.port = free_port()
        args = [CHROMIUM, "--headless=new", "--enable-unsafe-swiftshader", "--disable-quic",
                *chromium_flags(language), f"--remote-debugging-port={self.port}",
                f"--user-data-dir={self.profile}", f"--accept-lang={language}",
                f"--window-size={size[0]},{size[1]}", "--allow-file-access-from-files", *flags,
                "about:blank"]
        env = dict(os.environ, LANGUAGE=language.replace("-", "_"), LANG=language.replace("-", "_") + ".UTF-8")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        env=env)
        target = wait_until(self._page_target, "Chromium's DevTools")
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.console = []
        self.events = []
        self.lock = threading.Lock()
        self.replies = {}
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        for domain in ("Page", "Runtime"):
            self.send(f"{domain}.enable")
        self.send("Page.addScriptToEvaluateOnNewDocument", source=CLIPBOARD_HOOK)
        self.send("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                  deviceScaleFactor=1, mobile=False)

    def _page_target(self):
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json", timeout=1) as r:
                targets = json.load(r)
        except OSError:
            return None
        return next((t for t in targets if t.get("type") == "page"), None)

    def _read(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:  # the socket closed
                return
            with self.lock:
                if "id" in message:
                    self.replies[message["id"]] = message
                elif message.get("method") == "Runtime.consoleAPICalled":
                    args = message["params"]["args"]
                    self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                                 for a in args))
                else:
                    self.events.append(message)

    def send(self, method, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        reply = wait_until(lambda: self.replies.pop(ident, None), method, timeout=120)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def open(self, url):
        """Navigates to `url` and waits until the new page is the one attached: until then a
        screenshot or a script may find no page at all."""
        self.send("Page.navigate", url=url)

        def arrived():
            try:
                return self.evaluate("location.href") == url and \
                    self.evaluate("document.readyState") in ("interactive", "complete")
            except RuntimeError:  # between the old page and the new
                return False
        wait_until(arrived, f"the page {url}")

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        return result.get("result", {}).get("value")

    def console_text(self):
        with self.lock:
            return "\n".join(self.console)

    def screenshot(self, path=None):
        data = base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return data

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def wheel(self, x, y, delta):
        self.send("Input.dispatchMouseEvent", type="mouseWheel", x=x, y=y, deltaX=0, deltaY=delta)

    def type(self, text):
        self.send("Input.insertText", text=text)

    def key(self, key, code=None, keycode=0, modifiers=0):
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=key, code=code or key,
                      windowsVirtualKeyCode=keycode, modifiers=modifiers)

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass
        stop(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)
