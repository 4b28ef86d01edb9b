#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Usage: output-to.sh FILE COMMAND...  Runs COMMAND with its standard output in FILE (the web
# build's linker launcher: wasm-ld's --trace of the inputs it takes is the link map).
out=$1
shift
exec "$@" >"$out"
