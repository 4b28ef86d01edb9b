#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the commit's artefacts again in an empty cache, where every Debian root and every
# static Qt is made anew, as on another machine, with the variations of a second build
# (scripts/rebuild-and-compare.sh), and compares them with this tree's dist/. Too long for the
# test command (the three Qts alone take most of an hour on two processors); run it by hand
# after ./test.sh, or after the four build commands.
# Usage: scripts/rebuild-from-nothing.sh [FOLDER]   (FOLDER, default a new temporary one, holds
# the new cache and clone; it is removed afterwards only when it was made here)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-}
if [[ -z "$folder" ]]; then
    folder=$(mktemp -d "${TMPDIR:-/tmp}/the-geometry-quiz-from-nothing.XXXXXX")
    trap 'rm -rf "$folder"' EXIT
fi
mkdir -p "$folder/cache" "$folder/second"
export XDG_CACHE_HOME=$folder/cache QUIZ_ROOT_CACHE=$folder/cache/geometry-quiz
scripts/rebuild-and-compare.sh build "$folder/second" \
    ./build-windows.sh ./build-web.sh ./build-linux.sh "env DEB_BUILD_OPTIONS=nocheck ./build-packages.sh amd64"
scripts/rebuild-and-compare.sh compare "$folder/second"
