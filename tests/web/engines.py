# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Firefox and WebKitGTK driven through WebDriver, windowed on the display in DISPLAY (Xvfb):
Firefox over WebDriver BiDi, its own protocol, and WebKitGTK's MiniBrowser through
WebKitWebDriver. Both send real input events; both give what the tests need: a page, its
scripts, mouse clicks, keys and screenshots."""

import base64
import json
import shutil
import subprocess
import tempfile
import urllib.request

import websocket  # Debian's python3-websocket

from tests.e2e.desktop import wait_until
from tests.web.browser import FIREFOX, firefox_profile, free_port, stop

SIZE = (1280, 900)


def _pointer(x, y):
    return {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}


def _keys(values):
    actions = []
    for value in values:
        actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
    return {"type": "key", "id": "keyboard", "actions": actions}


class Firefox:
    name = "Firefox"

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="quiz-firefox-")
        firefox_profile(self.profile)
        self.port = free_port()
        self.process = subprocess.Popen(
            [FIREFOX, "--no-remote", "--profile", self.profile,
             f"--remote-debugging-port={self.port}", f"--width={SIZE[0]}", f"--height={SIZE[1]}",
             "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = wait_until(self._connect, "Firefox's WebDriver BiDi", timeout=60)
        self.next_id = 0
        self.send("session.new", capabilities={})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": SIZE[0], "height": SIZE[1]})

    def _connect(self):
        try:
            # Firefox refuses a connection that names an origin it was not told to allow.
            return websocket.create_connection(f"ws://127.0.0.1:{self.port}/session",
                                               timeout=60, suppress_origin=True)
        except (OSError, websocket.WebSocketException):
            return None

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                break
        if message.get("type") == "error":
            raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message.get("result", {})

    def open(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def evaluate(self, expression):
        result = self.send("script.evaluate", expression=expression, awaitPromise=True,
                           target={"context": self.context})
        if result.get("type") == "exception":
            raise RuntimeError(result["exceptionDetails"]["text"])
        return _value(result["result"])

    def click(self, x, y):
        self.send("input.performActions", context=self.context, actions=[_pointer(x, y)])

    def type(self, text):
        self.send("input.performActions", context=self.context, actions=[_keys(text)])

    def screenshot(self):
        return base64.b64decode(self.send("browsingContext.captureScreenshot",
                                          context=self.context)["data"])

    def close(self):
        try:
            self.send("session.end")
        except Exception:
            pass
        stop(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


def _value(remote):
    """A BiDi remote value as Python: the primitives the tests read."""
    if remote.get("type") in ("undefined", "null"):
        return None
    return remote.get("value")


class WebKit:
    name = "WebKitGTK"
    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self):
        self.port = free_port()
        self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={self.port}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self._status_ok(), "WebKitWebDriver", timeout=60)
        reply = self._call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": self.MINIBROWSER, "args": ["--automation"]}}}})
        self.session = f"/session/{reply['sessionId']}"
        self._call("POST", f"{self.session}/window/rect", {"width": SIZE[0], "height": SIZE[1]})

    def _status_ok(self):
        try:
            return self._call("GET", "/status").get("ready")
        except OSError:
            return False

    def _call(self, method, path, body=None):
        request = urllib.request.Request(
            f"http://127.0.0.1:{self.port}{path}", method=method,
            data=None if body is None else json.dumps(body).encode(),
            headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as r:
                return json.load(r).get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"{method} {path}: {error.read().decode(errors='replace')}") from None

    def open(self, url):
        self._call("POST", f"{self.session}/url", {"url": url})

    def evaluate(self, expression):
        """The value of `expression`, which only reads the page. On two busy cores WebKitGTK's
        driver has answered "Could not parse script result" while the page was still loading:
        the script is then read again."""
        for attempt in range(3):
            try:
                return self._call("POST", f"{self.session}/execute/async", {
                    "script": "const done = arguments[arguments.length - 1];"
                              f"Promise.resolve({expression}).then(done, e => done(String(e)));",
                    "args": []})
            except RuntimeError as error:
                if attempt == 2 or "Could not parse script result" not in str(error):
                    raise

    def click(self, x, y):
        self._call("POST", f"{self.session}/actions", {"actions": [_pointer(x, y)]})

    def type(self, text):
        self._call("POST", f"{self.session}/actions", {"actions": [_keys(text)]})

    def screenshot(self):
        return base64.b64decode(self._call("GET", f"{self.session}/screenshot"))

    def close(self):
        try:
            self._call("DELETE", self.session)
        except Exception:
            pass
        stop(self.driver)
