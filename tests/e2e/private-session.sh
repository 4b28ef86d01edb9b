#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Usage: private-session.sh COMMAND...  Runs COMMAND in a D-Bus session of its own, with a
# runtime folder of its own: the accessibility bus that the session starts puts its socket
# there, and two tests running at once would otherwise meet on one bus.
set -eu
XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quiz-session-XXXXXX")
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
dbus-run-session -- "$@"
