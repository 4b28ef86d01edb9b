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
source scripts/static-build.sh
root=$(scripts/debian-root.sh trixie)
qt=$(scripts/in-root.sh "$root" scripts/windows-qt.sh)
start_afresh_for_another_qt build-windows "$qt"
scripts/in-root.sh "$root" bash -c "set -e
    $qt/bin/qt-cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=${QUIZ_WINDOWS_TESTS:-OFF} \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE=\$PWD/cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR=\$PWD/tests/wine/run-test.sh
    cmake --build build-windows --parallel \$(nproc)
    cmake --build build-windows --target windows-zip"
scripts/checksums.sh
