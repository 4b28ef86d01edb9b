#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Makes the quiz's two web pages from the web build.

Usage: web_page.py BUILD_DIR SITE_DIR SINGLE_FILE

SITE_DIR gets index.html with the program's files beside it, for any static web server;
SINGLE_FILE is one page that carries everything, the program compressed inside it, and runs
when opened straight from disk.
"""

import base64
import gzip
import os
import shutil
import sys

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "web")
ICONS = os.path.join(RESOURCES, "..", "icons")
FILES = ("geometry-quiz.js", "geometry-quiz.wasm")


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def icons():
    """The tab's icon, inside the page: a browser asks a server for favicon.ico otherwise."""
    return "\n".join(
        f'<link rel="icon" type="image/png" sizes="{size}x{size}" href="data:image/png;base64,'
        + base64.b64encode(read(os.path.join(ICONS, f"{size}.png"), "rb")).decode("ascii") + '">'
        for size in (16, 32))


def page(scripts, wasm_size, zip_name):
    html = read(os.path.join(RESOURCES, "index.html")).replace("<!--quiz-icons-->", icons(), 1)
    html = html.replace("<body>", f'<body data-wasm-size="{wasm_size}" data-zip-name="{zip_name}">', 1)
    return html.replace("<!--quiz-scripts-->", scripts)


def inline(source):
    # A script's text cannot hold "</script" inside a page.
    return "<script>\n" + source.replace("</script", "<\\/script") + "\n</script>"


def main():
    build, site, single = sys.argv[1:4]
    zip_name = os.path.basename(os.path.dirname(os.path.abspath(single)))
    wasm_size = os.path.getsize(os.path.join(build, "geometry-quiz.wasm"))
    os.makedirs(site, exist_ok=True)
    for name in FILES + ("qtloader.js",):
        shutil.copy(os.path.join(build, name), os.path.join(site, name))
    for name in ("page.js", "download-worker.js"):
        shutil.copy(os.path.join(RESOURCES, name), os.path.join(site, name))
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page('<script src="page.js"></script>',
                     wasm_size, zip_name))

    packed = {name: base64.b64encode(gzip.compress(read(os.path.join(build, name), "rb"),
                                                   9, mtime=0)).decode("ascii")
              for name in FILES}
    files = "window.quizFiles = {\n" + ",\n".join(f'"{n}": "{d}"' for n, d in packed.items()) + "\n};"
    scripts = "\n".join([inline(files), inline(read(os.path.join(RESOURCES, "page.js"))),
                         inline(read(os.path.join(build, "qtloader.js")))])
    with open(single, "w", encoding="utf-8") as f:
        f.write(page(scripts, wasm_size, zip_name))


if __name__ == "__main__":
    main()
