#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Packs the program's corresponding source: every file of the commit built, under one folder.

Usage: source_archive.py SOURCE_DIR ARCHIVE.tar.gz FOLDER

In a Git checkout that is the commit HEAD names (`git archive`), whatever the work tree holds
beside it, so that the archive is the source of what was released; it carries the commit's id.
Built from an unpacked source archive, which has no repository, the files are those of the tree
but the build and dist folders that .gitignore names, so that an archive made from an archive
holds the same files. Either way the archive is the same from one build to the next: its times
are the commit's (or SOURCE_DATE_EPOCH), its owners and modes fixed, its names in order.
"""

import gzip
import os
import subprocess
import sys
import tarfile


def tree_files(source):
    files = []
    for folder, subfolders, names in os.walk(source):
        relative = os.path.relpath(folder, source)
        if relative == ".":
            subfolders[:] = [d for d in subfolders if not d.startswith("build") and d != "dist"]
        files += [os.path.normpath(os.path.join(relative, name)) for name in names]
    return files


def pack_tree(source, archive, folder):
    mtime = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))

    def fixed(info):
        info.mtime, info.uid, info.gid, info.uname, info.gname = mtime, 0, 0, "", ""
        info.mode = 0o755 if info.mode & 0o100 else 0o644
        return info

    with open(archive, "wb") as out, gzip.GzipFile(filename="", fileobj=out, mode="wb", mtime=0) as packed, \
            tarfile.open(fileobj=packed, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for name in sorted(tree_files(source)):
            tar.add(os.path.join(source, name), arcname=f"{folder}/{name}", recursive=False,
                    filter=fixed)


def main():
    source, archive, folder = sys.argv[1:4]
    if os.path.exists(os.path.join(source, ".git")):
        with open(archive, "wb") as out:
            subprocess.run(["git", "-C", source, "archive", "--format=tar.gz",
                            f"--prefix={folder}/", "HEAD"], stdout=out, check=True)
    else:
        pack_tree(source, archive, folder)


if __name__ == "__main__":
    main()
