#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
#
# Installs the MinGW cross toolchain and Wine from Debian, and builds a static Qt for Windows
# from Debian's own qt6-base source into a cache outside the work tree. Prints the Qt prefix.
# The cache is keyed by the source version and the configure options: a change of either
# builds a new Qt, an unchanged pair reuses the one there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build cmake dpkg-dev
          qt6-base-dev-tools qt6-base-dev qt6-translations-l10n fonts-liberation2
          wine wine64 libxcomposite1 libxcursor1 libxfixes3 libxi6 libxinerama1 libxrandr2
          libxrender1 libgl1 xvfb xauth xdotool xclip openbox x11-utils python3-pefile zip)
scripts/apt-install.sh "${packages[@]}"
scripts/deb-src.sh

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
source scripts/qt-unused.sh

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
)
# Nor Qt's Direct2D, minimal and offscreen platforms: the quiz runs on the windows one, its tests
# on Wine's desktop. (Qt's Direct2D switch would take DirectWrite's font engine with it.)
source_change="$qt_unused_sources; leave out the direct2d, minimal and offscreen platforms"
key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}" "$source_change"
        x86_64-w64-mingw32-g++-posix --version | sed -n 1p) \
       | sha256sum | cut -c1-12)
cache=${QUIZ_WINDOWS_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz}
prefix="$cache/qt-$qt_version-windows-$key"
if [[ -e "$prefix/.complete" ]]; then
    scripts/qt-notes.sh "$prefix" "$qt_version" "${configure_options[@]}" "($source_change)"
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache.build.XXXXXX" 2>/dev/null || { mkdir -p "$cache"; mktemp -d "$cache/build.XXXXXX"; })
trap 'rm -rf "$work"' EXIT
echo "Building Qt $qt_version for Windows in $work (once; cached in $prefix)" >&2
(cd "$work" && apt-get source -qq --download-only qt6-base="$qt_version" >&2 \
    && dpkg-source -x --skip-patches qt6-base_*.dsc source >&2)
leave_out_unused_sources "$work/source"
sed -i '/add_subdirectory(\(direct2d\|minimal\|offscreen\))/d' "$work/source/src/plugins/platforms/CMakeLists.txt"
mkdir -p "$work/build"
(
    cd "$work/build"
    # The MinGW compilers with POSIX threads, which Qt's std::thread use needs.
    export CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix
    "$work/source/configure" -prefix "$prefix" "${configure_options[@]}" -- \
        -G Ninja -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=$CC -DCMAKE_CXX_COMPILER=$CXX \
        -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake >&2
    rm -rf "$prefix"
    cmake --build . --parallel "$(nproc)" >&2
    cmake --install . >&2
)
touch "$prefix/.complete"
QT_SOURCE_TREE="$work/source" scripts/qt-notes.sh "$prefix" "$qt_version" "${configure_options[@]}" "($source_change)"
echo "$prefix"
