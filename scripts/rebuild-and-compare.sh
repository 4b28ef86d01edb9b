#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the commit a second time, from a clone at another, longer path, with another umask,
# time zone and locale, and compares what it leaves in dist/ with this tree's dist/, file by
# file: each must be the same byte for byte, or diffoscope says where it is not.
# Usage: scripts/rebuild-and-compare.sh build FOLDER BUILD_COMMAND...   (any time: needs no dist/)
#        scripts/rebuild-and-compare.sh compare FOLDER                  (after the first build)
# A package's .buildinfo records when and where it was built, and is not compared; neither are
# the lines of dist/SHA256SUMS that list them.
set -euo pipefail
cd "$(dirname "$0")/.."
step=$1 second=$2
shift 2

if [[ "$step" == build ]]; then
    git clone -q . "$second/geometry-quiz"
    git -C "$second/geometry-quiz" checkout -q "$(git rev-parse HEAD)"
    (
        cd "$second/geometry-quiz"
        umask 002
        export TZ=Pacific/Kiritimati LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
        for command in "$@"; do
            $command
        done
    ) >"$second/build.log" 2>&1 || { tail -60 "$second/build.log"; exit 1; }
    exit 0
fi

scripts/apt-install.sh diffoscope-minimal
sums() { grep -v '\.buildinfo$' "$1" | LC_ALL=C sort; }
same=0 differ=0
for again in "$second/geometry-quiz/dist"/*; do
    name=$(basename "$again")
    [[ "$name" == *.buildinfo ]] && continue
    first=dist/$name
    if [[ "$name" == SHA256SUMS ]]; then
        # Every sum of the second build's files is the first's sum of the same file.
        unlike=$(LC_ALL=C comm -13 <(sums dist/SHA256SUMS) <(sums "$again"))
        if [[ -z "$unlike" ]]; then
            same=$((same + 1))
        else
            printf 'differs: %s\n%s\n' "$name" "$unlike"
            differ=$((differ + 1))
        fi
        continue
    fi
    if cmp -s "$first" "$again"; then
        same=$((same + 1))
    else
        echo "differs: $name"
        diffoscope --max-report-size 200000 "$first" "$again" | head -100 || true
        differ=$((differ + 1))
    fi
done
echo "built twice: $same artefacts identical, $differ different"
[[ $differ -eq 0 && $same -gt 0 ]]
