#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
#
# Installs Debian's emscripten and Chromium, and builds a static Qt for the web (WebAssembly,
# no threads) from Debian's own qt6-base source into a cache outside the work tree. Prints the
# Qt prefix. Keyed like the Windows one: by the source version, the configure options and the
# compiler; an unchanged key reuses the Qt there. Source it for EMSDK and the tools' settings
# (scripts/web-env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium python3-websocket ninja-build cmake dpkg-dev qt6-base-dev-tools
          qt6-base-dev fonts-liberation2 zip)
scripts/apt-install.sh "${packages[@]}"
# The deb-src entry and Qt's source version, as for the Windows build.
scripts/deb-src.sh

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
cache=${QUIZ_WEB_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz}
source scripts/web-env.sh "$cache"
source scripts/qt-unused.sh

configure_options=(
    -platform wasm-emscripten -qt-host-path /usr -static -release -optimize-size
    -no-feature-thread -nomake examples -nomake tests -no-dbus -no-icu -no-glib -no-openssl
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-zstd -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-vulkan -no-feature-gif -no-feature-ico
    -no-feature-sessionmanager -no-feature-mimetype-database "${qt_unused_features[@]}"
)
# The page downloads the whole program: Qt's built-in fallback faces (DejaVu, Vera; 0.56 MB
# compressed) are left out, since the program draws with faces of its own, as on the desktop.
source_change="$qt_unused_sources; leave out the wasm platform's fallback faces"
key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}" "$source_change"
        emcc --version | sed -n 1p) \
       | sha256sum | cut -c1-12)
prefix="$cache/qt-$qt_version-web-$key"
if [[ -e "$prefix/.complete" ]]; then
    scripts/qt-notes.sh "$prefix" "$qt_version" "${configure_options[@]}" "($source_change)"
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building Qt $qt_version for the web in $work (once; cached in $prefix)" >&2
(cd "$work" && apt-get source -qq --download-only qt6-base="$qt_version" >&2 \
    && dpkg-source -x --skip-patches qt6-base_*.dsc source >&2)
leave_out_unused_sources "$work/source"
sed -i '/src\/3rdparty\/wasm\/.*\.ttf"$/d' "$work/source/src/plugins/platforms/wasm/CMakeLists.txt"
mkdir -p "$work/build"
(
    cd "$work/build"
    "$work/source/configure" -prefix "$prefix" "${configure_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake >&2
    rm -rf "$prefix"
    cmake --build . --parallel "$(nproc)" >&2
    cmake --install . >&2
)
touch "$prefix/.complete"
QT_SOURCE_TREE="$work/source" scripts/qt-notes.sh "$prefix" "$qt_version" "${configure_options[@]}" "($source_change)"
echo "$prefix"
