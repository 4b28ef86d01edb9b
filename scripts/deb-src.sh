#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Makes Debian's source packages reachable: a deb-src entry derived from the machine's own
# Debian entry, once.
set -euo pipefail
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# Debian's source packages: a deb-src entry made from the machine's own Debian entry.
sources_list=/etc/apt/sources.list.d/geometry-quiz-src.sources
if [[ ! -e "$sources_list" ]] && ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    own=/etc/apt/sources.list.d/debian.sources
    if [[ -r "$own" ]]; then
        sed 's/^Types:.*/Types: deb-src/' "$own" | "${sudo[@]}" tee "$sources_list" >/dev/null
    elif [[ -r /etc/apt/sources.list ]]; then
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | "${sudo[@]}" tee /etc/apt/sources.list.d/geometry-quiz-src.list >/dev/null
    else
        echo "deb-src.sh: no Debian sources entry to derive a deb-src entry from" >&2
        exit 1
    fi
    "${sudo[@]}" apt-get update -qq >&2
fi
