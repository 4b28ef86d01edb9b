#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Builds the Debian packages for Debian 12 and 13, each in a root of its own release made once
# from the machine's own archive entry and cached outside the work tree, and leaves
# dist/geometry-quiz_<version>+deb12_amd64.deb and dist/geometry-quiz_<version>+deb13_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh app
scripts/debian-package.sh bookworm 12
scripts/debian-package.sh trixie 13
