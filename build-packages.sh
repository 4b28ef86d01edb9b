#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the Debian packages for Debian 12 and 13, each in a root of its own release made once
# from the machine's own archive entry and cached outside the work tree, and leaves
# dist/geometry-quiz_<version>+deb12_amd64.deb, dist/geometry-quiz_<version>+deb13_amd64.deb and
# the same for arm64 and armhf (Raspberry Pi and other ARM computers), cross-built.
# Usage: ./build-packages.sh [ARCH...]   (default: amd64 arm64 armhf)
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh app
architectures=("$@")
[[ $# -gt 0 ]] || architectures=(amd64 arm64 armhf)
for arch in "${architectures[@]}"; do
    for release in bookworm:12 trixie:13; do
        scripts/debian-package.sh "${release%:*}" "${release#*:}" "$arch"
    done
done
scripts/checksums.sh
