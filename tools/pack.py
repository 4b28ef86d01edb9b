#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Packs a folder into a .zip or .tar.gz that is the same from one build to the next: names in
order, every time SOURCE_DATE_EPOCH's (in UTC), owners root, modes 644 or 755 as the file is
executable or not, and no time or name in the gzip header.

Usage: pack.py FOLDER ARCHIVE   (the archive holds FOLDER by its own name)
"""

import gzip
import os
import sys
import tarfile
import time
import zipfile


def members(folder):
    """The folder and everything below it, as (path, name in the archive), in order."""
    base = os.path.dirname(os.path.abspath(folder))
    found = []
    for top, folders, files in os.walk(folder):
        folders.sort()
        found += [os.path.join(top, name) for name in [""] + sorted(files)]
    return [(path.rstrip("/"), os.path.relpath(path, base)) for path in found]


def mode_of(path):
    return 0o755 if os.path.isdir(path) or os.stat(path).st_mode & 0o100 else 0o644


def pack_tar(entries, archive, mtime):
    with open(archive, "wb") as out, gzip.GzipFile(filename="", fileobj=out, mode="wb",
                                                    mtime=0) as packed, \
            tarfile.open(fileobj=packed, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for path, name in entries:
            info = tar.gettarinfo(path, arcname=name)
            info.mtime, info.uid, info.gid, info.uname, info.gname = mtime, 0, 0, "", ""
            info.mode = mode_of(path)
            if info.isfile():
                with open(path, "rb") as f:
                    tar.addfile(info, f)
            else:
                tar.addfile(info)


def pack_zip(entries, archive, mtime):
    stamp = time.gmtime(max(mtime, 315532800))[:6]  # a zip's times start in 1980
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as packed:
        for path, name in entries:
            directory = os.path.isdir(path)
            info = zipfile.ZipInfo(name + ("/" if directory else ""), stamp)
            info.create_system = 3  # Unix, so that the modes below count
            info.external_attr = ((0o40000 if directory else 0o100000) | mode_of(path)) << 16
            if directory:
                packed.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as f:
                    packed.writestr(info, f.read(), compresslevel=9)


def pack(folder, archive):
    mtime = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    entries = members(folder)
    (pack_zip if archive.endswith(".zip") else pack_tar)(entries, archive, mtime)


if __name__ == "__main__":
    pack(*sys.argv[1:3])
