#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Where the Debian 11 root keeps the CMake it builds: named for Debian 12's CMake version.
set -euo pipefail
echo "/opt/cmake-$(dpkg-query -W -f='${Version}' cmake)"
