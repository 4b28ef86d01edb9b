#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Installs what is missing, builds the quiz and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh app
cmake -S . -B build-app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-app --parallel "$(nproc)" --target geometry-quiz
exec build-app/geometry-quiz
