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

cache=${QUIZ_WEB_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz}
source scripts/web-env.sh "$cache"
source scripts/qt-static.sh

qt_kind=web
configure_options=(
    -platform wasm-emscripten -qt-host-path /usr -static -release -optimize-size
    -no-feature-thread -nomake examples -nomake tests -no-dbus -no-icu -no-glib -no-openssl
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-zstd -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-vulkan -no-feature-gif -no-feature-ico
    -no-feature-sessionmanager -no-feature-mimetype-database "${qt_unused_features[@]}"
)
cmake_options=(-DCMAKE_TOOLCHAIN_FILE="$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake"
               -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
build_environment=()
# The page downloads the whole program: Qt's built-in fallback faces (DejaVu, Vera; 0.56 MB
# compressed) are left out, since the program draws with faces of its own, as on the desktop.
source_change="$qt_unused_sources; leave out the wasm platform's fallback faces"
change_source() {
    sed -i '/src\/3rdparty\/wasm\/.*\.ttf"$/d' "$1/src/plugins/platforms/wasm/CMakeLists.txt"
}
compiler=$(emcc --version | sed -n 1p)
build_static_qt
