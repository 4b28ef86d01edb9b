#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Packs the program's corresponding source: every file it was built from, under one folder.

Usage: source_archive.py SOURCE_DIR ARCHIVE.tar.gz FOLDER

In a Git checkout whose files are those of the commit HEAD names, that commit (`git archive`),
which the archive names by its id. A work tree with changes not committed is built as it is,
so its archive holds the files as they are, the changes and the files Git does not track yet
but ignores not, and the script says so. Built from an unpacked source archive, which has no
repository, the files are those of the tree but the build and dist folders that .gitignore
names, so that an archive made from an archive holds the same files. Either way the archive is
the same from one build to the next: its times are the commit's (or SOURCE_DATE_EPOCH), its
owners and modes fixed, its names in order.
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


def work_tree_changes(source):
    """The files of a checkout that differ from its commit, as `git status` lists them."""
    return subprocess.run(["git", "-C", source, "status", "--porcelain"], stdout=subprocess.PIPE,
                          check=True, text=True).stdout.splitlines()


def work_tree_files(source):
    """The files a checkout's build reads: those Git tracks, and those it would track, as they
    are in the work tree."""
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                             "--exclude-standard"], stdout=subprocess.PIPE, check=True).stdout
    return [name for name in listed.decode().split("\0")
            if name and os.path.isfile(os.path.join(source, name))]


def pack_tree(source, archive, folder, files):
    entries = [(os.path.join(source, name), f"{folder}/{name}") for name in sorted(files)]
    pack.pack_tar(entries, archive, int(os.environ.get("SOURCE_DATE_EPOCH", "0")))


def main():
    source, archive, folder = sys.argv[1:4]
    if os.path.exists(os.path.join(source, ".git")) and (changes := work_tree_changes(source)):
        print(f"source_archive.py: the work tree differs from its commit; {archive} holds it as "
              f"it is, and the program built from it:\n  " + "\n  ".join(changes),
              file=sys.stderr)
        pack_tree(source, archive, folder, work_tree_files(source))
    elif os.path.exists(os.path.join(source, ".git")):
        # Compressed here, not by git, whose gzip differs from one version to the next.
        tar = subprocess.run(["git", "-C", source, "archive", "--format=tar",
                              f"--prefix={folder}/", "HEAD"], stdout=subprocess.PIPE,
                             check=True).stdout
        with open(archive, "wb") as out, gzip.GzipFile(filename="", fileobj=out, mode="wb",
                                                        mtime=0) as packed:
            packed.write(tar)
    else:
        pack_tree(source, archive, folder, tree_files(source))


if __name__ == "__main__":
    main()
