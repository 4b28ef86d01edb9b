#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Writes dist/SHA256SUMS anew for every file in dist/, so that an administrator can check a
# download with `sha256sum --check --ignore-missing SHA256SUMS`.
set -euo pipefail
cd "$(dirname "$0")/../dist"
find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort \
    | xargs -r -d '\n' sha256sum >SHA256SUMS.new
mv SHA256SUMS.new SHA256SUMS
