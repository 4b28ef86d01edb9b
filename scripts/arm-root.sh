#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Makes DEST a copy of a plain root of RELEASE (scripts/debian-root.sh) with the foreign
# package DEB (arm64 or armhf) installed as on a Raspberry Pi: its dependencies of its own
# architecture from apt, and qemu-user, through which /usr/local/bin/geometry-quiz-ARCH starts it
# with the emulator and its library prefix named, no binfmt handler being registered here.
# The one dependency that is Architecture: all without Multi-Arch (Qt's translations) dpkg will
# not take from the machine's architecture for a foreign package: it is installed all the same
# and that one dependency alone is forced, so apt installs nothing after it: PACKAGE... (the
# machine's own, for tests) are installed with the rest. Prints DEST.
# Usage: scripts/arm-root.sh RELEASE DEB DEST [PACKAGE...]
set -euo pipefail
release=$1 deb=$(realpath "$2") dest=$(realpath -m "$3")
shift 3
extra=("$@")
cd "$(dirname "$0")/.."
arch=$(dpkg-deb -f "$deb" Architecture)
case "$arch" in
arm64) emulator=qemu-aarch64-static ;;
armhf) emulator=qemu-arm-static ;;
*) echo "arm-root.sh: $deb is for $arch, not arm64 or armhf" >&2; exit 2 ;;
esac
forced=qt6-translations-l10n
plain=$(scripts/debian-root.sh "$release" plain)
rm -rf "$dest"
cp -a "$plain" "$dest"
mkdir -p "$dest/opt/packages"
cp "$deb" "$dest/opt/packages/"
# The first of each alternative, without its version.
names=$(dpkg-deb -f "$deb" Depends Recommends | sed 's/^[A-Za-z-]*: //' | tr ',' '\n' \
    | sed 's/|.*//; s/(.*//; s/:.*//; s/[[:space:]]//g' | grep . | sort -u)
foreign=()
for name in $names; do
    [[ "$name" == "$forced" ]] && foreign+=("$name") || foreign+=("$name:$arch")
done
scripts/in-root.sh "$dest" bash -s "$arch" "$emulator" "$forced" "$(basename "$deb")" \
    "${foreign[@]}" "${extra[@]}" >&2 <<'INSTALL'
set -euo pipefail
arch=$1 emulator=$2 forced=$3 deb=/opt/packages/$4
shift 4
dpkg --add-architecture "$arch"
apt-get update -qq
apt-get install -y -qq --no-install-recommends qemu-user-static "$@" >/dev/null
said=$(dpkg --force-depends -i "$deb" 2>&1) || { echo "$said"; exit 1; }
unmet=$(echo "$said" | sed -n 's/.* depends on \([^ ;:(]*\).*/\1/p' | sed 's/\.$//' | sort -u)
if [[ "$unmet" != "$forced" && -n "$unmet" ]]; then
    echo "$said"
    echo "arm-root.sh: unmet dependencies: $unmet" >&2
    exit 1
fi
printf '#!/bin/sh\nexec %s -L / /usr/bin/geometry-quiz "$@"\n' "$emulator" \
    >"/usr/local/bin/geometry-quiz-$arch"
chmod 755 "/usr/local/bin/geometry-quiz-$arch"
INSTALL
echo "$dest"
