#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Run inside the Debian 11 root (scripts/linux-root.sh, through scripts/in-root.sh): builds a
# static Qt from Debian 13's qt6-base source QT_VERSION into the root's cache, for the portable
# program, and prints its prefix. Keyed as the Windows and web Qts are.
# Usage: scripts/linux-qt.sh QT_VERSION
set -euo pipefail
cd "$(dirname "$0")/.."
qt_version=$1
cache=${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz
source scripts/qt-static.sh

qt_kind=linux
# A native build makes Qt's own tools too (moc, rcc, uic), which read their command lines.
unused=()
for feature in "${qt_unused_features[@]}"; do
    [[ "$feature" == -no-feature-commandlineparser ]] || unused+=("$feature")
done
# Only what the quiz uses, as for Windows: Qt's own third-party code inside, and from the system
# only what every X11 desktop has: the X client libraries, xkbcommon, fontconfig with FreeType.
# D-Bus, for screen readers (AT-SPI, whose headers alone Qt takes), is opened at run time
# where it is there.
configure_options=(
    -static -release -optimize-size -nomake examples -nomake tests
    -no-opengl -dbus-runtime -feature-accessibility-atspi-bridge -no-icu -no-glib -no-openssl -no-zstd
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-doubleconversion
    -system-freetype -fontconfig -xcb -bundled-xcb-xinput -xkbcommon
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-vulkan -no-feature-gif -no-feature-ico
    -no-feature-sessionmanager -no-feature-eglfs -no-feature-linuxfb -no-feature-vnc
    -no-feature-libudev -no-feature-evdev -no-feature-libinput -no-feature-tslib
    -no-feature-mtdev -no-feature-gtk3 -no-feature-testlib -no-feature-qmake
    -no-feature-androiddeployqt
    "${unused[@]}"
)
# Debian 11's CMake 3.18 builds it, though Qt asks 3.21 of static builds by default: what needs
# newer (deferred finalizing, the bill of materials Qt writes of itself) the quiz does not use,
# and the portable tests run it whole.
# Qt 6.8's configure passes -dbus-runtime on to CMake as nothing, so it is said to CMake itself.
cmake_options=(-DQT_FORCE_MIN_CMAKE_VERSION_FOR_BUILDING_QT=3.18 -DQT_GENERATE_SBOM=OFF
               -DFEATURE_dbus_linked=OFF)
build_environment=()
# Nor Qt's input support library, which with no evdev, libinput or tslib has no source of its own
# (xkbcommon alone adds it): CMake 3.18 then writes no rule for its precompiled header.
source_change="$qt_unused_sources; leave out the input support library"
change_source() {
    sed -i 's/ OR QT_FEATURE_xkbcommon)$/)/' "$1/src/platformsupport/CMakeLists.txt"
}
compiler=$(g++ --version | sed -n 1p)
build_static_qt
