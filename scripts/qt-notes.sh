#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Writes, beside a Qt built by windows-qt.sh, web-qt.sh or linux-qt.sh, what the program's
# notices say of it.
# Usage: scripts/qt-notes.sh PREFIX QT_VERSION CONFIGURE_OPTION...
# QT_SOURCE_TREE: Qt's source, already unpacked (as the Qt build has it); else it is fetched.
set -euo pipefail
source "$(dirname "$0")/qt-source.sh"
prefix=$1 qt_version=$2
shift 2
configure_options=("$@")
# What the program's notices say of the Qt it is linked with: the Debian source it was built
# from, with which options, and Qt's own attribution files for its third-party code (read
# against the program's link map by tools/third_party_notices.py).
notes="$prefix/share/geometry-quiz"
tools=$(cd "$(dirname "$0")/../tools" && pwd)
[[ -e "$notes/.complete" ]] && exit 0
scratch=$(mktemp -d)
if [[ -n "${QT_SOURCE_TREE:-}" ]]; then
    ln -s "$QT_SOURCE_TREE" "$scratch/source"
else
    (cd "$scratch" && unpack_qt_source "$qt_version" source)
fi
rm -rf "$notes"
mkdir -p "$notes/attributions"
(cd "$scratch/source" && find . -name qt_attribution.json -path '*3rdparty*' -print0 \
    | while IFS= read -r -d '' json; do
          dir=$(dirname "$json")
          mkdir -p "$notes/attributions/$dir"
          cp "$json" "$notes/attributions/$dir/"
          # The licence files each attribution names, beside it.
          for licence in $(python3 "$tools/third_party_notices.py" --licence-files "$json"); do
              [[ -f "$dir/$licence" ]] && cp "$dir/$licence" "$notes/attributions/$dir/"
          done
      done)
# Which sources each third-party folder holds, and which of Qt's own sources include
# third-party code: the link map names objects by their sources.
(cd "$scratch/source" && for dir in src/3rdparty/*/; do
     find "$dir" -type f \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) -printf '%f\n' \
         | sed "s|^|${dir%/} |"
 done) >"$notes/third-party-sources.txt"
(cd "$scratch/source" && grep -rEo '#[[:space:]]*include[[:space:]]+["<][^">]*3rdparty/[^/">]+' \
     src/corelib src/gui src/widgets src/plugins --include='*.cpp' --include='*.c' --include='*.h' \
     | sed -E 's|^([^:]*/)?([^/:]+):.*3rdparty/([^/">]+)$|\2 src/3rdparty/\3|'
 # Third-party sources included whole, by their file name alone ("cborencoder.c").
 grep -rEo '#[[:space:]]*include[[:space:]]+["<][^">]*\.(c|cc|cpp)[">]' \
     src/corelib src/gui src/widgets src/plugins --include='*.cpp' --include='*.c' \
     | sed -E 's|^([^:]*/)?([^/:]+):.*[<"/]([^/<">]+)[">]$|\2 \3|') | sort -u \
    >"$notes/third-party-includes.txt"
{
    echo "qt6-base $qt_version"
    printf '%s\n' "${configure_options[@]}" | paste -sd ' '
} >"$notes/qt-build.txt"
# Debian's patches applied to it, for a comparison with Debian's security tracker.
cp "$scratch/source/.debian-patches" "$notes/debian-patches.txt"
rm -rf "$scratch"
touch "$notes/.complete"

