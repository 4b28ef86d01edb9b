#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The root the portable Linux program is built in: Debian 11, whose C library (2.31) is the
# oldest it runs on, with what the build needs, its own CMake among it. Prints the root.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(scripts/debian-root.sh bullseye)
# Debian 13's source packages, for its Qt.
newer_sources="$root/etc/apt/sources.list.d/geometry-quiz-trixie-src.list"
if [[ ! -s "$newer_sources" ]]; then
    sed -n 's/^deb-src \([^ ]*\) bullseye main$/deb-src \1 trixie main/p' \
        "$root/etc/apt/sources.list" >"$newer_sources"
    scripts/in-root.sh "$root" apt-get update -qq >&2
fi
scripts/in-root.sh "$root" scripts/apt-install.sh \
    build-essential cmake ninja-build pkg-config python3 python3-fonttools dpkg-dev perl git \
    libfontconfig1-dev libfreetype6-dev libdbus-1-dev libxkbcommon-dev libxkbcommon-x11-dev \
    libx11-dev libx11-xcb-dev libxcb1-dev libxcb-xkb-dev libxcb-icccm4-dev libxcb-image0-dev \
    libxcb-keysyms1-dev libxcb-render-util0-dev libxcb-randr0-dev libxcb-shape0-dev \
    libxcb-shm0-dev libxcb-sync-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xinput-dev \
    libxcb-render0-dev libxcb-util-dev libxcb-cursor-dev libatspi2.0-dev >&2
echo "$root"
