#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
#
# Run inside the Debian 13 root (scripts/debian-root.sh trixie, through scripts/in-root.sh):
# installs Debian 13's MinGW-w64 cross toolchain and Wine, and builds a static Qt for Windows
# from Debian 13's own qt6-base source (6.8, which Debian's security team patches) into the
# root's cache. Prints the Qt prefix. The cache is keyed as scripts/qt-static.sh says: a change
# of the source version, its patches, the options or the compiler builds a new Qt; an unchanged
# key reuses the one there.
# Usage: scripts/windows-qt.sh [--prepare]   (--prepare: only install what the build needs)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build cmake dpkg-dev
          qt6-base-dev-tools qt6-base-dev qt6-translations-l10n fonts-liberation2
          wine wine64 libxcomposite1 libxcursor1 libxfixes3 libxi6 libxinerama1 libxrandr2
          libxrender1 libgl1 xvfb xauth xdotool xclip openbox x11-utils python3-pefile zip
          python3-fonttools)
scripts/apt-install.sh "${packages[@]}"
scripts/deb-src.sh
[[ "${1:-}" != --prepare ]] || exit 0

cache=${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz
source scripts/qt-static.sh

qt_kind=windows
# Only what the quiz and its tests use: Core, Gui, Widgets, Test, statically, with Qt's
# bundled third-party code so that the executable needs nothing but Windows' own DLLs.
configure_options=(
    -xplatform win32-g++
    -qt-host-path /usr -static -static-runtime -release -optimize-size -strip
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-glib -no-openssl
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-tabletevent -no-feature-vulkan
    -no-feature-gif -no-feature-ico -no-feature-sessionmanager
    "${qt_unused_features[@]}"
    # Nor the built-in MIME database, which the quiz never asks and whose gzip header would
    # carry the time this Qt was built into every program linked with it.
    -no-feature-mimetype-database
)
# The MinGW compilers with POSIX threads, which Qt's std::thread use needs.
build_environment=(CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix)
cmake_options=(-DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix
               -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
               -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
               -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
# Nor Qt's Direct2D, minimal and offscreen platforms: the quiz runs on the windows one, its tests
# on Wine's desktop. (Qt's Direct2D switch would take DirectWrite's font engine with it.)
# Nor Qt 6.8's Windows 11 style: it draws buttons and boxes in its own colours, not the screens',
# and needs the graphics view left out; Windows 11 gets the Vista style, as with Qt 6.4.
source_change="$qt_unused_sources; leave out the direct2d, minimal and offscreen platforms"
source_change+="; leave out the windows11 style"
change_source() {
    sed -i '/add_subdirectory(\(direct2d\|minimal\|offscreen\))/d' \
        "$1/src/plugins/platforms/CMakeLists.txt"
    local styles=$1/src/plugins/styles/modernwindows
    sed -i '/qwindows11style/d' "$styles/CMakeLists.txt"
    sed -i '/qwindows11style_p.h/d; /"windows11"/,/return new QWindows11Style/d' "$styles/main.cpp"
    sed -i 's/, "windows11"//' "$styles/modernwindowsstyles.json"
}
compiler=$(x86_64-w64-mingw32-g++-posix --version | sed -n 1p)
build_static_qt
