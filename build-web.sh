#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the quiz for the web on a Debian machine, in the Debian 13 root the Linux tests share
# (scripts/debian-root.sh trixie): there Debian 13's emscripten and, once, a static Qt for
# WebAssembly from Debian 13's own source, cached, build it. Leaves
# dist/geometry-quiz-<version>-web.zip.
# QUIZ_WEB_TESTS=ON builds the unit tests for the browser as well (test.sh does);
# QUIZ_WEB_BENCHMARKS=ON the empty window bench/web.py measures the quiz against.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/static-build.sh
root=$(scripts/debian-root.sh trixie)
qt=$(scripts/in-root.sh "$root" scripts/web-qt.sh)
# The browsers the tests run the pages in besides Chromium, windowed on a virtual display, the
# desktop and the screen reader (Orca) of the Linux tests, and the accessibility checkers.
if [[ "${QUIZ_WEB_TESTS:-OFF}" == ON ]]; then
    scripts/in-root.sh "$root" scripts/install-deps.sh test
    scripts/in-root.sh "$root" scripts/apt-install.sh \
        firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth
    scripts/web-audit-tools.sh
fi
start_afresh_for_another_qt build-web "$qt"
scripts/in-root.sh "$root" bash -c "set -e
    source scripts/web-env.sh \$HOME/.cache/geometry-quiz
    $qt/bin/qt-cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=${QUIZ_WEB_TESTS:-OFF} -DQUIZ_BENCHMARKS=${QUIZ_WEB_BENCHMARKS:-OFF} \
        \"-DCMAKE_CROSSCOMPILING_EMULATOR=cmake;-E;chdir;\$PWD;/usr/bin/python3;-m;tests.web.run_test\"
    cmake --build build-web --parallel \$(nproc)
    cmake --build build-web --target web-zip"
scripts/checksums.sh
