#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the Windows program on a Debian machine, installing what is missing (the MinGW cross
# toolchain, Wine, and once a static Qt for Windows from Debian's own source, cached outside
# the work tree), and leaves dist/geometry-quiz-<version>-windows-x86_64.zip.
# QUIZ_WINDOWS_TESTS=ON builds the Windows unit tests as well (test.sh does).
set -euo pipefail
cd "$(dirname "$0")"
# The release's date for every time the build writes (resources, archives), so that two builds
# of one commit are the same byte for byte.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -STimestamp)}
scripts/install-deps.sh app
qt=$(scripts/windows-qt.sh)
"$qt/bin/qt-cmake" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING="${QUIZ_WINDOWS_TESTS:-OFF}" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/wine/run-test.sh"
cmake --build build-windows --parallel "$(nproc)"
cmake --build build-windows --target windows-zip
scripts/checksums.sh
