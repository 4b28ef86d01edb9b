#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Packs the program's corresponding source: every file the repository holds, under one folder.

Usage: source_archive.py SOURCE_DIR ARCHIVE.tar.gz FOLDER

In a Git checkout the files are those `git ls-files` lists. Built from an unpacked source
archive, which has no repository, they are the files of the tree but the build and dist folders
that .gitignore names, so that an archive made from an archive holds the same files.
"""

import os
import subprocess
import sys
import tarfile


def repository_files(source):
    if not os.path.isdir(os.path.join(source, ".git")):
        return None
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z"], check=True,
                            capture_output=True).stdout.decode()
    return [name for name in listed.split("\0") if name]


def tree_files(source):
    files = []
    for folder, subfolders, names in os.walk(source):
        relative = os.path.relpath(folder, source)
        if relative == ".":
            subfolders[:] = [d for d in subfolders if not d.startswith("build") and d != "dist"]
        files += [os.path.normpath(os.path.join(relative, name)) for name in names]
    return files


def main():
    source, archive, folder = sys.argv[1:4]
    files = repository_files(source) or tree_files(source)
    with tarfile.open(archive, "w:gz") as tar:
        for name in sorted(files):
            tar.add(os.path.join(source, name), arcname=f"{folder}/{name}", recursive=False)


if __name__ == "__main__":
    main()
