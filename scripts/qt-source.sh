# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Sourced by qt-static.sh and qt-notes.sh: Debian's qt6-base source of one version, unpacked
# with Debian's whole patch series applied in order (its security fixes among them), as
# Debian builds its own Qt.

# Patches of the series that cannot apply to a static or cross build, each "name: why"; a name
# here is left out of every Qt built.
qt_patches_left_out=(
    "enable_skip_plugins.patch: Debian 13's; for Debian's shared Qt packages it skips the
plugins' CMake files by default, so that a static program would link no platform plugin and
could not open a window"
)

# What names the series, for a cache key: the Debian version's own checksum of its
# debian.tar.xz, which holds the series and every patch, and the patches left out.
debian_series_id() { # VERSION
    apt-get source --print-uris -qq qt6-base="$1" | awk '/\.debian\.tar\./ { print $4 }'
    printf 'left out: %s\n' "${qt_patches_left_out[@]}"
}

# Unpacks the source of VERSION into DEST (a folder that does not exist yet, in the current
# one) and applies the series; DEST/.debian-patches lists the patches applied, in order, and
# those left out, with why.
unpack_qt_source() { # VERSION DEST
    local version=$1 dest=$2 name options left
    apt-get source -qq --download-only qt6-base="$version" >&2
    dpkg-source -x --skip-patches qt6-base_*.dsc "$dest" >&2
    : >"$dest/.debian-patches"
    while read -r name options; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        for left in "${qt_patches_left_out[@]}"; do
            if [[ "${left%%:*}" == "$name" ]]; then
                echo "(left out: ${left//$'\n'/ })" >>"$dest/.debian-patches"
                continue 2
            fi
        done
        # A series line may give the patch's own -p level; Debian's default is 1.
        patch -d "$dest" --forward --quiet ${options:--p1} <"$dest/debian/patches/$name" >&2
        echo "$name" >>"$dest/.debian-patches"
    done <"$dest/debian/patches/series"
}
