#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Makes the quiz's two web pages from the web build.

Usage: web_page.py BUILD_DIR SITE_DIR SINGLE_FILE [README]

SITE_DIR gets index.html with the program's files beside it, for any static web server;
SINGLE_FILE is one page that carries everything, the program compressed inside it, and runs
when opened straight from disk. README, the zip's, gets the sizes of both written in.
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


def megabytes(size):
    """As Explorer and a learning platform show a file's size: in units of 2^20 bytes, with a
    decimal comma."""
    return f"{size / 2**20:.1f}".replace(".", ",") + "\u00a0МБ"


def write_sizes(readme, site, single):
    """The sizes a teacher reads in the README: the single file's, and what the site's page
    sends, compressed by the server and not."""
    files = [os.path.join(site, name) for name in sorted(os.listdir(site))]
    sizes = {
        "{single-file-size}": os.path.getsize(single),
        "{site-size}": sum(os.path.getsize(f) for f in files),
        "{site-gzip-size}": sum(len(gzip.compress(read(f, "rb"), 9, mtime=0)) for f in files),
    }
    # As configured: a byte-order mark and CRLF, kept as they are.
    with open(readme, encoding="utf-8", newline="") as f:
        text = f.read()
    for mark, size in sizes.items():
        text = text.replace(mark, megabytes(size))
    with open(readme, "w", encoding="utf-8", newline="") as f:
        f.write(text)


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
    if len(sys.argv) > 4:
        write_sizes(sys.argv[4], site, single)


if __name__ == "__main__":
    main()
