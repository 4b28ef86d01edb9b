#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the Windows program on a Debian machine, in the Debian 13 root the Linux tests share
# (scripts/debian-root.sh trixie): there Debian 13's MinGW-w64 and, once, a static Qt for
# Windows from Debian 13's own source, cached, build it. Leaves
# dist/geometry-quiz-<version>-windows-x86_64.zip.
# QUIZ_WINDOWS_TESTS=ON builds the Windows unit tests as well (test.sh does).
set -euo pipefail
cd "$(dirname "$0")"
# The release's date for every time the build writes (resources, archives), so that two builds
# of one commit are the same byte for byte.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -STimestamp)}
root=$(scripts/debian-root.sh trixie)
qt=$(scripts/in-root.sh "$root" scripts/windows-qt.sh)
# A build made against another Qt (its key changed) starts afresh: CMake keeps the Qt it found.
if [[ -e build-windows/CMakeCache.txt ]] \
    && ! grep -qx "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build-windows/CMakeCache.txt; then
    rm -rf build-windows
fi
scripts/in-root.sh "$root" bash -c "set -e
    $qt/bin/qt-cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=${QUIZ_WINDOWS_TESTS:-OFF} \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE=\$PWD/cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR=\$PWD/tests/wine/run-test.sh
    cmake --build build-windows --parallel \$(nproc)
    cmake --build build-windows --target windows-zip"
scripts/checksums.sh
