#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the commit a second time, from a clone at another, longer path, read through disorderfs
# (each folder listed in another order each time), with the sources at another path inside the
# roots too, and another umask, time zone, locale, host name, kernel version and number of
# processors, and compares its dist/ with this tree's: the same names, each file the same
# byte for byte (diffoscope says where it is not), and each SHA256SUMS checking its own folder.
# Usage: scripts/rebuild-and-compare.sh build FOLDER BUILD_COMMAND...   (any time: needs no dist/)
#        scripts/rebuild-and-compare.sh compare FOLDER                  (after the first build)
# A package's .buildinfo records when and where it was built, and is not compared; neither are
# the lines of SHA256SUMS that list them. The ARM packages are not built a second time.
set -euo pipefail
cd "$(dirname "$0")/.."
step=$1 second=$2
shift 2

if [[ "$step" == build ]]; then
    git clone -q . "$second/geometry-quiz"
    git -C "$second/geometry-quiz" checkout -q "$(git rev-parse HEAD)"
    scripts/apt-install.sh disorderfs
    mkdir "$second/in-any-order"
    disorderfs --shuffle-dirents=yes "$second/geometry-quiz" "$second/in-any-order" >/dev/null
    trap 'umount "$second/in-any-order"' EXIT
    (
        cd "$second/in-any-order"
        umask 002
        export TZ=Pacific/Kiritimati LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
        export QUIZ_SOURCE_IN_ROOT=/build/geometry-quiz-built-again
        fewer=$(python3 -c 'import os; cpus = sorted(os.sched_getaffinity(0))
print(",".join(map(str, cpus[:-1] or cpus)))')
        for command in "$@"; do
            # A host name of its own, an old kernel's version and one processor fewer, for
            # this command and the roots.
            unshare --uts sh -c 'hostname built-again.invalid && exec "$@"' sh \
                setarch --uname-2.6 taskset -c "$fewer" $command \
                || { echo "failed: $command"; exit 1; }
        done
    ) >"$second/build.log" 2>&1 || { tail -60 "$second/build.log"; exit 1; }
    exit 0
fi

scripts/apt-install.sh diffoscope-minimal
first=dist again=$second/geometry-quiz/dist
failed=0
for folder in "$first" "$again"; do
    (cd "$folder" && sha256sum --check --quiet SHA256SUMS) \
        || { echo "$folder/SHA256SUMS does not check"; failed=1; }
done
# What is compared: every file but the .buildinfo files, SHA256SUMS and, of the first build,
# the ARM packages.
compared() { # FOLDER
    local skip='\.buildinfo$|^SHA256SUMS$'
    [[ "$1" != "$first" ]] || skip+='|_(arm64|armhf)\.'
    find "$1" -maxdepth 1 -type f -printf '%P\n' | { grep -Ev "$skip" || true; } | LC_ALL=C sort
}
sums() { # FOLDER: the lines of its SHA256SUMS that list the files compared
    awk 'NR == FNR { keep["  " $0] = 1; next } keep[substr($0, 65)]' \
        <(compared "$1") "$1/SHA256SUMS"
}
if ! unlike=$(diff <(compared "$first") <(compared "$again")); then
    printf 'the two builds made other files (< first, > second):\n%s\n' "$unlike"
    failed=1
fi
if ! unlike=$(diff <(sums "$first") <(sums "$again")); then
    printf 'the two SHA256SUMS differ:\n%s\n' "$unlike"
    failed=1
fi
same=0 differ=0
while read -r name; do
    [[ -e "$again/$name" ]] || continue
    if cmp -s "$first/$name" "$again/$name"; then
        same=$((same + 1))
    else
        echo "differs: $name"
        diffoscope --max-report-size 200000 "$first/$name" "$again/$name" | head -100 || true
        differ=$((differ + 1))
    fi
done < <(compared "$first")
echo "built twice: $same artefacts identical, $differ different"
[[ $failed -eq 0 && $differ -eq 0 && $same -gt 0 ]]
