#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the Debian package for one release in that release's root (scripts/debian-root.sh),
# from a copy of this tree, and leaves it in dist/ with the release in its version:
# dist/geometry-quiz_<version>+debNN_amd64.deb, so that an administrator can tell the packages
# apart and an upgrade from Debian 12 to 13 takes the newer release's.
# Usage: scripts/debian-package.sh RELEASE NN   (for example: trixie 13)
# The caller's DEB_BUILD_OPTIONS (nocheck, say) are the build's too.
set -euo pipefail
cd "$(dirname "$0")/.."
release=$1 number=$2
root=$(scripts/debian-root.sh "$release")
scripts/in-root.sh "$root" scripts/install-deps.sh test
mkdir -p dist build-packages
# What the repository holds, as the source archive packs it.
python3 tools/source_archive.py . build-packages/source-$release.tar.gz geometry-quiz
scripts/in-root.sh "$root" bash -s "$release" "$number" "${DEB_BUILD_OPTIONS:-}" <<'BUILD'
set -euo pipefail
release=$1 number=$2 options=$3
work=$(mktemp -d)
tar -xzf "/src/build-packages/source-$release.tar.gz" -C "$work"
cd "$work/geometry-quiz"
version=$(dpkg-parsechangelog -SVersion)+deb$number
# The same source, its newest entry's date, named for the release it is built on.
{
    echo "geometry-quiz ($version) $release; urgency=medium"
    echo
    echo "  * Built for Debian $number."
    echo
    echo " -- $(dpkg-parsechangelog -SMaintainer)  $(dpkg-parsechangelog -SDate)"
    echo
    cat debian/changelog
} >debian/changelog.new
mv debian/changelog.new debian/changelog
DEB_BUILD_OPTIONS="parallel=$(nproc) $options" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1 \
    || { tail -50 "$work/build.log"; exit 1; }
cp "$work"/geometry-quiz_"$version"_*.deb /src/dist/
echo "dist/$(basename "$work"/geometry-quiz_"$version"_*.deb)"
BUILD
