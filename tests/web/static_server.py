# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""A static web server for the current folder on 127.0.0.1, as a school's site serves the quiz,
with the response headers that site would add (a Content-Security-Policy, say).

Usage: python3 -m tests.web.static_server PORT [HEADERS_JSON]
"""

import http.server
import json
import sys

HEADERS = {}


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        for name, value in HEADERS.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, format, *args):
        pass


if __name__ == "__main__":
    HEADERS = json.loads(sys.argv[2]) if len(sys.argv) > 2 else {}
    http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()
