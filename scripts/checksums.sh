#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Writes dist/SHA256SUMS anew for every file in dist/, so that `sha256sum --check SHA256SUMS`
# there checks them all (and `--ignore-missing` those of them an administrator downloaded).
set -euo pipefail
cd "$(dirname "$0")/../dist"
# The list is drafted under a name it leaves out, since find may see the draft already.
find . -maxdepth 1 -type f ! -name SHA256SUMS ! -name .SHA256SUMS.draft -printf '%P\n' \
    | LC_ALL=C sort | xargs -r -d '\n' sha256sum >.SHA256SUMS.draft
mv .SHA256SUMS.draft SHA256SUMS
