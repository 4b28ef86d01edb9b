# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# What the three builds against a static Qt share (build-windows.sh, build-web.sh,
# build-linux.sh); sourced by them, from the top of the source tree.

# The release's date for every time the build writes (resources, archives), so that two builds
# of one commit are the same byte for byte.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -STimestamp)}

# A build folder made against another Qt (its key changed) starts afresh: CMake keeps the Qt it
# found.
start_afresh_for_another_qt() { # BUILD_FOLDER QT_PREFIX
    if [[ -e "$1/CMakeCache.txt" ]] && ! grep -qx "Qt6_DIR:PATH=$2/lib/cmake/Qt6" "$1/CMakeCache.txt"
    then
        rm -rf "$1"
    fi
}
