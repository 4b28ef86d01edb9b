#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Makes a root of the Debian release RELEASE (bookworm, trixie, ...) with Debian's mmdebstrap,
# from the machine's own archive entry, in the cache outside the work tree; prints its folder.
# A root once made is reused, and what is later installed into it stays, as on a machine; a
# "plain" one is left as made, for tests that install into a copy of it what a school would.
# Usage: scripts/debian-root.sh RELEASE [plain]
set -euo pipefail
cd "$(dirname "$0")/.."
release=$1 flavour=${2:-}
scripts/apt-install.sh mmdebstrap

# "URI SUITE" for each of the machine's own Debian entries of binary packages.
entries() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -r "$file" ]] || continue
        awk '/^Types:/ { binary = / deb( |$)/ } /^URIs:/ { uri = $2 }
             /^Suites:/ && binary { for (i = 2; i <= NF; i++) print uri, $i }' "$file"
    done
    [[ -r /etc/apt/sources.list ]] && sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) \([^ ]*\).*/\2 \3/p' \
        /etc/apt/sources.list
    return 0
}
mirror=$(entries | awk '$2 !~ /-security$/ { print $1; exit }')
security=$(entries | awk '$2 ~ /-security$/ { print $1; exit }')
if [[ -z "$mirror" ]]; then
    echo "debian-root.sh: no Debian archive entry on this machine to derive one from" >&2
    exit 1
fi
sources=("deb $mirror $release main" "deb-src $mirror $release main"
         "deb $mirror $release-updates main")
[[ -n "$security" ]] && sources+=("deb $security $release-security main")

cache=${QUIZ_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/geometry-quiz}
key=$(printf '%s\n' "$release" "${sources[@]}" | sha256sum | cut -c1-12)
root="$cache/root-$release${flavour:+-$flavour}-$key"
if [[ ! -e "$root/.complete" ]]; then
    echo "Making a Debian $release root in $root (once)" >&2
    rm -rf "$root"
    mkdir -p "$cache"
    mmdebstrap --variant=apt --include=ca-certificates,locales "$release" "$root" \
        "${sources[@]}" >&2
    touch "$root/.complete"
fi
echo "$root"
