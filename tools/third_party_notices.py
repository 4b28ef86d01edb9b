#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""The notices of the third-party code linked into the program, on standard output.

Usage: third_party_notices.py LINK_MAP QT_NOTES_DIR PROGRAM   (PROGRAM: how the notice names it)
       third_party_notices.py --licence-files QT_ATTRIBUTION_JSON   (the licence files it names)

What was linked is read from the linker's map, not assumed: each object taken from Qt's
archives is traced to the third-party folder its source lies in or includes, using Qt's own
attribution files (qt_attribution.json) for the name, copyright and licence text: a bundled
library by the archive it was taken from, a source compiled into a Qt module by the one
third-party folder that holds a file of its name (a name that two folders hold stops the
notice, rather than credit the wrong one). The runtime
libraries linked in statically (MinGW-w64's and GCC's, Emscripten's, or GCC's on Linux) follow
with their Debian copyright files; the system's shared libraries it loads are named apart,
as code it does not carry.
"""

import json
import os
import re
import sys

# Qt's bundled libraries, archived apart, and the folders they are built from.
BUNDLED = {"Freetype": "freetype", "Harfbuzz": "harfbuzz-ng", "Libpng": "libpng",
           "Libjpeg": "libjpeg", "Pcre2": "pcre2", "ZLIB": "zlib"}
QT_ARCHIVE = re.compile(r"lib(?!Qt6Bundled)(?:Qt6\w+|q\w+)\.a\(([^()]+)\.o(?:bj)?\)")
BUNDLED_ARCHIVE = re.compile(r"libQt6Bundled(\w+)\.a\(")
# The MinGW-w64 runtime archives and the Debian packages whose copyright files cover them.
RUNTIME = {"libpthread.a": "mingw-w64-x86-64-dev", "libmingwex.a": "mingw-w64-x86-64-dev",
           "libmingw32.a": "mingw-w64-x86-64-dev", "libstdc++.a": "gcc-mingw-w64-base",
           "libgcc.a": "gcc-mingw-w64-base", "libgcc_eh.a": "gcc-mingw-w64-base"}


# GCC's own runtime on Linux, from the compiler's folder: covered by that GCC's base package.
LINUX_GCC_ARCHIVE = re.compile(r"/usr/lib/gcc/[^/]+-linux-gnu/(\d+)/(lib(?:stdc\+\+|gcc|gcc_eh)\.a)\(")
# A shared library the linker loaded: the system's, not carried in the program.
SHARED_LIBRARY = re.compile(r"^LOAD \S*/(lib[^/\s]+|ld-linux[^/\s]*)\.so(?:\.[\d.]+)?$", re.M)


def linked(map_path):
    """The Qt sources, Qt's bundled libraries, and the runtime archives (each with the Debian
    package whose copyright covers it) that the link took."""
    with open(map_path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    sources = {m.group(1) for m in QT_ARCHIVE.finditer(text)}
    bundled = {m.group(1) for m in BUNDLED_ARCHIVE.finditer(text)}
    if "mingw32" in text:
        runtime = {name: RUNTIME[name] for name in RUNTIME if "/" + name + "(" in text}
    else:
        runtime = {m.group(2): f"gcc-{m.group(1)}-base" for m in LINUX_GCC_ARCHIVE.finditer(text)}
    # Emscripten's C and C++ runtime, from its own system libraries.
    if "/emscripten/cache/sysroot/" in text:
        runtime["emscripten"] = "emscripten"
    shared = {m.group(1) for m in SHARED_LIBRARY.finditer(text)}
    return sources, bundled, runtime, shared


def folders_of(sources, bundled, notes):
    """The third-party folders that the linked objects come from."""
    owners = {}  # source file name -> the third-party folders that hold one of that name
    with open(os.path.join(notes, "third-party-sources.txt"), encoding="utf-8") as f:
        for line in f:
            folder, name = line.split()
            owners.setdefault(name, set()).add(folder)
    ambiguous = sorted(s for s in sources if len(owners.get(s, ())) > 1)
    if ambiguous:
        sys.exit(f"third_party_notices.py: linked sources held by more than one third-party "
                 f"folder, which the name alone cannot tell apart: {ambiguous}")
    owner = {name: next(iter(folders)) for name, folders in owners.items() if len(folders) == 1}
    includes = {}  # Qt source -> folders or third-party files it includes
    with open(os.path.join(notes, "third-party-includes.txt"), encoding="utf-8") as f:
        for line in f:
            source, included = line.split()
            includes.setdefault(source, set()).add(included)
    folders = {"src/3rdparty/" + BUNDLED[b] for b in bundled if b in BUNDLED}
    for source in sources:
        if source in owner:
            folders.add(owner[source])
        for included in includes.get(source, ()):
            folders.add(included if included.startswith("src/3rdparty/") else owner.get(included))
    return sorted(f for f in folders if f)


def attribution_entries(path):
    with open(path, encoding="utf-8") as f:
        entries = json.loads(f.read(), strict=False)  # some hold tabs inside strings
    return entries if isinstance(entries, list) else [entries]


def licence_files(entry):
    """The licence files a qt_attribution.json entry names, beside the file."""
    return entry.get("LicenseFile", "").split() + entry.get("LicenseFiles", [])


def attribution_notices(folder, notes):
    directory = os.path.join(notes, "attributions", folder)
    path = os.path.join(directory, "qt_attribution.json")
    if not os.path.exists(path):
        return []
    notices = []
    for entry in attribution_entries(path):
        texts = []
        for name in licence_files(entry):
            licence = os.path.join(directory, name)
            if os.path.exists(licence):
                with open(licence, encoding="utf-8", errors="replace") as f:
                    texts.append(f.read().strip())
        # Newer Qts give the copyright as a list of lines.
        copyright = entry.get("Copyright", "")
        if isinstance(copyright, list):
            copyright = "\n".join(copyright)
        notices.append((entry.get("Name", folder), entry.get("Version", ""),
                        copyright.strip(), entry.get("License", ""),
                        "\n\n".join(texts)))
    return notices


def main():
    if sys.argv[1] == "--licence-files":  # for scripts/qt-notes.sh, which copies them
        for entry in attribution_entries(sys.argv[2]):
            print("\n".join(licence_files(entry)))
        return
    map_path, notes, program = sys.argv[1:4]
    sources, bundled, runtime, shared = linked(map_path)
    title = f"Third-party code in {program}"
    out = [title, "=" * len(title), "",
           f"{program} is linked statically with the following code, besides Qt itself",
           "(LICENSE.Qt.txt). Each part is listed with its copyright and licence.", ""]
    for folder in folders_of(sources, bundled, notes):
        for name, version, copyright, licence, text in attribution_notices(folder, notes):
            out += ["-" * 78, f"{name} {version}".strip(), f"Licence: {licence}", "",
                    copyright, "", text, ""]
    for package in sorted(set(runtime.values())):
        with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as f:
            text = f.read().strip()
        archives = ", ".join(sorted(n for n in runtime if runtime[n] == package))
        what = "Emscripten's C and C++ runtime" if package == "emscripten" else \
            f"Runtime libraries ({archives})"
        out += ["-" * 78, f"{what}, from Debian's {package}", "",
                text, ""]
    if shared:
        out += ["-" * 78, "Libraries of the system, not carried in the program", "",
                f"{program} loads these shared libraries of the system it runs on, each under",
                "its own licence, as that system ships them:", "",
                ", ".join(sorted(shared)), ""]
    sys.stdout.write("\r\n".join("\n".join(out).split("\n")) + "\r\n")


if __name__ == "__main__":
    main()
