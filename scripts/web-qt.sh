#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
#
# Run inside the Debian 13 root (scripts/debian-root.sh trixie, through scripts/in-root.sh):
# installs Debian 13's emscripten and the browser the tests use, and builds a static Qt for the
# web (WebAssembly, no threads) from Debian 13's own qt6-base source into the root's cache.
# Prints the Qt prefix. Keyed like the Windows one (scripts/qt-static.sh); an unchanged key
# reuses the Qt there. Source scripts/web-env.sh for EMSDK and the tools' settings.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten nodejs chromium python3 python3-websocket python3-pil ninja-build cmake dpkg-dev
          qt6-base-dev-tools qt6-base-dev qt6-translations-l10n fonts-liberation zip git quilt
          python3-fonttools)
scripts/apt-install.sh "${packages[@]}"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz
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
    # The page downloads whatever Qt's factories can reach (the accessible wrapper of every
    # kind of widget, each style): the kinds of widget the quiz never shows go too.
    -no-feature-completer -no-feature-combobox -no-feature-spinbox -no-feature-datetimeedit
    -no-feature-calendarwidget -no-feature-tabbar -no-feature-tabwidget -no-feature-toolbar
    -no-feature-mainwindow -no-feature-menubar -no-feature-progressbar
    -no-feature-filedialog -no-feature-fontdialog -no-feature-inputdialog -no-feature-textedit
)
cmake_options=(-DCMAKE_TOOLCHAIN_FILE="$EMSDK/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake"
               -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
build_environment=()
# The page downloads the whole program: Qt's built-in fallback faces (DejaVu, Vera; 0.56 MB
# compressed) are left out, since the program draws with faces of its own, as on the desktop.
# The web platform's patches (scripts/qt-wasm/, a quilt series, one a concern, each with its
# reasons), applied by quilt with no fuzz, so that a patch that no longer fits its Qt fails the
# build; named by the hash of them all, so that a change to any builds a new Qt.
patches=$PWD/scripts/qt-wasm
series_hash=$(cd "$patches" && cat series $(cat series) | sha256sum | cut -c1-12)
source_change="$qt_unused_sources; leave out the wasm platform's fallback faces; quilt push -a --fuzz=0 of the $series_hash series of scripts/qt-wasm"
change_source() {
    sed -i '/src\/3rdparty\/wasm\/.*\.ttf"$/d' "$1/src/plugins/platforms/wasm/CMakeLists.txt"
    # What quilt says goes to standard error: standard output names the Qt built.
    (cd "$1" && QUILT_PATCHES="$patches" QUILT_PC=.pc-quiz quilt --quiltrc /dev/null push -a \
        --fuzz=0 -q && rm -rf .pc-quiz) >&2
}
compiler=$(emcc --version | sed -n 1p)
build_static_qt
