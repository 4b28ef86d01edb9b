#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the Debian package for one release and architecture as Debian builds it: in a root of
# that release (scripts/debian-root.sh) with the package's Build-Depends alone installed (and
# lintian, which checks the result), from the commit's source archive, with its unit tests. It
# leaves the package and its .buildinfo in dist/ with the release in its version
# (dist/geometry-quiz_<version>+debNN_ARCH.deb), so that an administrator can tell the packages
# apart and an upgrade from Debian 12 to 13 takes the newer release's, and everything the build
# made, with its log, in build-packages/RELEASE-ARCH/. For the machine's own architecture that
# is the source package too; another (arm64, armhf) is cross-built, its unit tests run through
# qemu-user (debian/rules).
# Usage: scripts/debian-package.sh RELEASE NN [ARCH]   (for example: trixie 13, bookworm 12 arm64)
# The caller's DEB_BUILD_OPTIONS (nocheck, say) are the build's too.
set -euo pipefail
cd "$(dirname "$0")/.."
release=$1 number=$2
native=$(dpkg --print-architecture)
arch=${3:-$native}
# One root a release for every architecture: the -dev packages are Multi-Arch.
root=$(scripts/debian-root.sh "$release" build)
if [[ "$arch" == "$native" ]]; then
    scripts/in-root.sh "$root" scripts/apt-install.sh lintian
else
    # The root's lists must hold the architecture before anything is installed for it.
    scripts/in-root.sh "$root" bash -c "dpkg --print-foreign-architectures | grep -qx $arch \
        || { dpkg --add-architecture $arch && apt-get update -qq; }"
    scripts/in-root.sh "$root" scripts/apt-install.sh "crossbuild-essential-$arch" lintian
fi
mkdir -p dist build-packages
# The commit, as the source archive packs it.
python3 tools/source_archive.py . "build-packages/source-$release-$arch.tar.gz" geometry-quiz
scripts/in-root.sh "$root" bash -s "$release" "$number" "$arch" "${DEB_BUILD_OPTIONS:-}" <<'BUILD'
set -euo pipefail
release=$1 number=$2 arch=$3 options=$4
work=$(mktemp -d) source=$PWD
tar -xzf "$source/build-packages/source-$release-$arch.tar.gz" -C "$work"
cd "$work/geometry-quiz"
build=(-us -uc)
profiles=()
if [[ "$arch" != "$(dpkg --print-architecture)" ]]; then
    # Build profiles are not switched on by themselves: "cross" brings qemu for the tests.
    build+=(-b -a "$arch")
    profiles=(cross)
fi
[[ " $options " == *" nocheck "* ]] && profiles+=(nocheck)
profile_option=()
if [[ ${#profiles[@]} -gt 0 ]]; then
    profile_option=(-P "$(IFS=,; echo "${profiles[*]}")")
    build+=("--build-profiles=$(IFS=,; echo "${profiles[*]}")")
fi
apt-get build-dep -y -qq -a "$arch" "${profile_option[@]}" ./ >"$work/build-dep.log" 2>&1 \
    || { tail -50 "$work/build-dep.log"; exit 1; }
version=$(dpkg-parsechangelog -SVersion)+deb$number
# The same source, named for the release it is built on, in an entry a second newer than the
# source's newest (lintian asks each entry to be newer than the one before), so that the date,
# and with it the build, stays the same from one build to the next.
date=$(LC_ALL=C date -u -R -d "@$(($(dpkg-parsechangelog -STimestamp) + 1))")
{
    echo "geometry-quiz ($version) $release; urgency=medium"
    echo
    echo "  * Built for Debian $number."
    echo
    echo " -- $(dpkg-parsechangelog -SMaintainer)  $date"
    echo
    cat debian/changelog
} >debian/changelog.new
mv debian/changelog.new debian/changelog
DEB_BUILD_OPTIONS="parallel=$(nproc) $options" dpkg-buildpackage "${build[@]}" \
    >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }
# What the unit tests said, where they ran.
sed -n '/tests passed\|tests failed/p' "$work/build.log"
out=$source/build-packages/$release-$arch
rm -rf "$out"
mkdir -p "$out"
cp "$work/build.log" "$work"/geometry-quiz[_-]*"$version"* "$out/"
lintian --fail-on error,warning "$out"/geometry-quiz_"$version"_"$arch".changes
cp "$out"/geometry-quiz_"$version"_"$arch".{deb,buildinfo} "$source/dist/"
echo "dist/geometry-quiz_${version}_$arch.deb"
BUILD
