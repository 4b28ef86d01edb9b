#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Runs a cross-built QtTest executable under Wine, as CMake's CROSSCOMPILING_EMULATOR.
# QtTest's output does not reach a pipe under Wine, so it goes to a file that is printed after.
set -u
exe=$1
shift
out=$(mktemp "${TMPDIR:-/tmp}/quiz-wine-test.XXXXXX")
trap 'rm -f "$out"' EXIT
wine "$exe" -o "$(winepath -w "$out"),txt" "$@"
code=$?
cat "$out"
exit $code
