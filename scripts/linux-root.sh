#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# The root the portable Linux program is built in: Debian 11, whose C library (2.31) is the
# oldest it runs on, with what the build needs and, built once from Debian 12's source, a CMake
# new enough for a static Qt (Debian 11's 3.18 is not). Prints the root; the CMake is at
# /opt/cmake-VERSION/bin inside it (scripts/linux-cmake-dir.sh says which).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(scripts/debian-root.sh bullseye)
# Debian 12's source packages, for its CMake and its Qt.
newer_sources="$root/etc/apt/sources.list.d/geometry-quiz-bookworm-src.list"
if [[ ! -s "$newer_sources" ]]; then
    sed -n 's/^deb-src \([^ ]*\) bullseye main$/deb-src \1 bookworm main/p' \
        "$root/etc/apt/sources.list" >"$newer_sources"
    scripts/in-root.sh "$root" apt-get update -qq >&2
fi
scripts/in-root.sh "$root" scripts/apt-install.sh \
    build-essential ninja-build pkg-config python3 dpkg-dev perl git \
    libfontconfig1-dev libfreetype6-dev libdbus-1-dev libxkbcommon-dev libxkbcommon-x11-dev \
    libx11-dev libx11-xcb-dev libxcb1-dev libxcb-xkb-dev libxcb-icccm4-dev libxcb-image0-dev \
    libxcb-keysyms1-dev libxcb-render-util0-dev libxcb-randr0-dev libxcb-shape0-dev \
    libxcb-shm0-dev libxcb-sync-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xinput-dev \
    libxcb-render0-dev libxcb-util-dev libatspi2.0-dev \
    libcurl4-openssl-dev libexpat1-dev libjsoncpp-dev libuv1-dev librhash-dev \
    zlib1g-dev libbz2-dev liblzma-dev libzstd-dev libnghttp2-dev >&2
cmake_dir=$(scripts/linux-cmake-dir.sh)
if [[ ! -x "$root$cmake_dir/bin/cmake" ]]; then
    version=${cmake_dir#/opt/cmake-}
    echo "Building CMake $version for Debian 11 in $root (once)" >&2
    # The cmake program alone, on Debian 11's own libraries: Qt's build and the quiz's need
    # nothing else of it, and the rest (ctest, cpack, the bundled libraries) would double the time.
    # libarchive alone is CMake's own copy: the archive lacks Debian 11's security update of its
    # -dev package.
    scripts/in-root.sh "$root" bash -c "set -e; work=\$(mktemp -d); cd \"\$work\"
        apt-get source -qq cmake=$version
        cd cmake-*/
        ./bootstrap --prefix=$cmake_dir --parallel=\$(nproc) --system-libs \
            --no-system-libarchive --no-qt-gui -- -DBUILD_CursesDialog=OFF -DBUILD_TESTING=OFF
        make -j\$(nproc) cmake
        share=$cmake_dir/share/cmake-${version%.*}
        install -D bin/cmake $cmake_dir/bin/cmake
        mkdir -p \"\$share\"
        cp -r Modules Templates \"\$share/\"
        rm -rf \"\$work\"" >&2
fi
echo "$root"
