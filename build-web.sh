#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the quiz for the web on a Debian machine, installing what is missing (Debian's
# emscripten and Chromium, and once a static Qt for WebAssembly from Debian's own source, cached
# outside the work tree), and leaves dist/geometry-quiz-<version>-web.zip.
# QUIZ_WEB_TESTS=ON builds the unit tests for the browser as well (test.sh does);
# QUIZ_WEB_BENCHMARKS=ON the empty window bench/web.py measures the quiz against.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh app
qt=$(scripts/web-qt.sh)
source scripts/web-env.sh "${QUIZ_WEB_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz}"
"$qt/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING="${QUIZ_WEB_TESTS:-OFF}" -DQUIZ_BENCHMARKS="${QUIZ_WEB_BENCHMARKS:-OFF}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="cmake;-E;chdir;$PWD;/usr/bin/python3;-m;tests.web.run_test"
cmake --build build-web --parallel "$(nproc)"
cmake --build build-web --target web-zip
