#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The Linux unit, end-to-end and packaging tests again on Debian 13, with its Qt 6.8, in a root
# of that release (scripts/debian-root.sh), from this same tree.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(scripts/debian-root.sh trixie)
scripts/in-root.sh "$root" scripts/install-deps.sh test
scripts/in-root.sh "$root" bash -c '
    cmake -S . -B build-debian13 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
    cmake --build build-debian13 --parallel "$(nproc)"
    ctest --test-dir build-debian13 --output-on-failure --parallel "$(nproc)"'
