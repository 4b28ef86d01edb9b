#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Installs the accessibility checkers the web tests run (axe-core and Lighthouse, at the
# versions and checksums of tests/web/audit/package-lock.json) from the npm registry into
# build-web-audit/, once for each lock file. The tests run them with the Debian 13 root's
# Node.js and Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v npm >/dev/null || scripts/apt-install.sh npm
target=build-web-audit
stamp=$(sha256sum tests/web/audit/package-lock.json | cut -c1-12)
if [[ "$(cat "$target/.installed" 2>/dev/null)" != "$stamp" ]]; then
    rm -rf "$target"
    mkdir -p "$target"
    cp tests/web/audit/package.json tests/web/audit/package-lock.json "$target/"
    (cd "$target" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    echo "$stamp" >"$target/.installed"
fi
