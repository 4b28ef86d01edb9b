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

import pack  # beside this file


def tree_files(source):
    files = []
    for folder, subfolders, names in os.walk(source):
        relative = os.path.relpath(folder, source)
        if relative == ".":
            subfolders[:] = [d for d in subfolders if not d.startswith("build") and d != "dist"]
        files += [os.path.normpath(os.path.join(relative, name)) for name in names]
    return files


def pack_tree(source, archive, folder):
    entries = [(os.path.join(source, name), f"{folder}/{name}") for name in sorted(tree_files(source))]
    pack.pack_tar(entries, archive, int(os.environ.get("SOURCE_DATE_EPOCH", "0")))


def main():
    source, archive, folder = sys.argv[1:4]
    if os.path.exists(os.path.join(source, ".git")):
        # Compressed here, not by git, whose gzip differs from one version to the next.
        tar = subprocess.run(["git", "-C", source, "archive", "--format=tar",
                              f"--prefix={folder}/", "HEAD"], stdout=subprocess.PIPE,
                             check=True).stdout
        with open(archive, "wb") as out, gzip.GzipFile(filename="", fileobj=out, mode="wb",
                                                        mtime=0) as packed:
            packed.write(tar)
    else:
        pack_tree(source, archive, folder)


if __name__ == "__main__":
    main()
