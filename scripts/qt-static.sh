# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Sourced by windows-qt.sh, web-qt.sh and linux-qt.sh: the one driver that builds a static Qt
# from Debian's own qt6-base source into the cache, once for each key, and writes its notes
# beside it.
#
# build_static_qt prints the Qt prefix. Set before calling it:
#   cache              the cache folder, outside the work tree
#   qt_kind            windows or web: part of the prefix's name
#   configure_options  (array) Qt's configure options
#   cmake_options      (array) what configure passes on to CMake, after "--"
#   build_environment  (array) NAME=VALUE settings under which configure runs
#   source_change      what change_source does to the source, in words
#   compiler           the compiler's version line
#   change_source      a function, given the unpacked source folder
#   qt_version         optional: the qt6-base source version, else the installed Qt's
# The key is the source version, its Debian patch series, both sets of options, the source
# change and the compiler: a change of any of them builds a new Qt; an unchanged key reuses the
# one there. No path of the machine's goes into the programs linked with it: Qt is configured
# for the fixed prefix /qt and installed below the cache folder (its CMake files find it
# wherever it lies), and its sources' paths are written as /qt-build (-ffile-prefix-map).

source "$(dirname "${BASH_SOURCE[0]}")/qt-unused.sh"
source "$(dirname "${BASH_SOURCE[0]}")/qt-source.sh"

build_static_qt() {
    local key store prefix work
    qt_version=${qt_version:-$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)}
    key=$( (echo "$qt_version"; debian_series_id "$qt_version"
            printf '%s\n' "${configure_options[@]}" "${cmake_options[@]}"
            echo "$source_change"; echo "$compiler"; echo "prefix /qt, sources /qt-build") \
           | sha256sum | cut -c1-12)
    store="$cache/qt-$qt_version-$qt_kind-$key"
    prefix="$store/qt"
    if [[ ! -e "$prefix/.complete" ]]; then
        mkdir -p "$cache"
        work=$(mktemp -d "$cache/build.XXXXXX")
        # shellcheck disable=SC2064 # the folder of this build, fixed now
        trap "rm -rf '$work'" EXIT
        echo "Building Qt $qt_version for $qt_kind in $work (once; cached in $prefix)" >&2
        (cd "$work" && unpack_qt_source "$qt_version" source)
        leave_out_unused_sources "$work/source"
        change_source "$work/source"
        mkdir -p "$work/build"
        (
            cd "$work/build"
            env "${build_environment[@]}" CFLAGS="-ffile-prefix-map=$work=/qt-build" \
                CXXFLAGS="-ffile-prefix-map=$work=/qt-build" \
                "$work/source/configure" -prefix /qt "${configure_options[@]}" \
                -- -G Ninja "${cmake_options[@]}"
            rm -rf "$store"
            cmake --build . --parallel "$(nproc)"
            DESTDIR="$store" cmake --install .
        ) >&2
        touch "$prefix/.complete"
        export QT_SOURCE_TREE="$work/source" # for the notes, as this build has it
    fi
    scripts/qt-notes.sh "$prefix" "$qt_version" "${configure_options[@]}" "($source_change)"
    echo "$prefix"
}
