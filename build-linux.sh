#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the portable Linux program on a Debian machine: one executable with Qt linked
# statically, for any x86-64 Linux with glibc 2.31 or later. It is built in a Debian 11 root
# (scripts/linux-root.sh) against a static Qt from Debian 13's qt6-base source, the same version
# the Windows and web programs link, both made once and cached outside the work tree, and left
# as dist/geometry-quiz-<version>-linux-x86_64.tar.gz.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/static-build.sh
scripts/install-deps.sh app
root=$(scripts/linux-root.sh)
trixie=$(scripts/debian-root.sh trixie)
# Read in the C locale, whatever the build's: apt-cache words its report in the locale's language.
qt_version=$(scripts/in-root.sh "$trixie" env LC_ALL=C apt-cache policy qt6-base-dev-tools \
    | awk '/Candidate:/ { print $2 }')
qt=$(scripts/in-root.sh "$root" scripts/linux-qt.sh "$qt_version")
[[ "${1:-}" != --qt ]] || exit 0 # only the root and its Qt (test.sh makes them beforehand)
# The same faces, their licence and Qt's Russian texts as the Windows program's: Debian 13's,
# whose texts are those of this Qt.
scripts/in-root.sh "$trixie" scripts/apt-install.sh fonts-liberation qt6-translations-l10n
host=build-linux-host
rm -rf "$host"
mkdir -p "$host/fonts" "$host/translations"
cp "$trixie/usr/share/fonts/truetype/liberation"/*.ttf "$host/fonts/"
cp "$trixie/usr/share/doc/fonts-liberation/copyright" "$host/fonts-copyright"
cp "$trixie/usr/share/qt6/translations/qtbase_ru.qm" "$host/translations/"
start_afresh_for_another_qt build-linux "$qt"
# Debian 11's CMake 3.18, as its Qt was built with.
scripts/in-root.sh "$root" bash -c "set -e
    $qt/bin/qt-cmake -S . -B build-linux -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUIZ_PORTABLE=ON \
        -DQT_FORCE_MIN_CMAKE_VERSION_FOR_USING_QT=3.18 \
        -DBUILD_TESTING=OFF -DQUIZ_FONTS_DIR=\$PWD/$host/fonts \
        -DQUIZ_FONTS_LICENSE=\$PWD/$host/fonts-copyright \
        -DQUIZ_QT_TRANSLATIONS=\$PWD/$host/translations
    cmake --build build-linux --parallel \$(nproc)
    cmake --build build-linux --target linux-zip"
scripts/checksums.sh
