# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Sourced with the cache folder: the settings under which Debian's emscripten builds Qt and
# the quiz. Qt's CMake wants an emsdk folder; one of links to Debian's files serves.
emsdk="$1/emsdk"
if [[ ! -e "$emsdk/.emscripten" ]]; then
    mkdir -p "$emsdk/upstream/emscripten"
    for tool in emcc em++ emar emranlib em-config; do
        ln -sf "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
    done
    for file in emranlib.py emcc.py em++.py emar.py em-config.py cmake src system tools \
                third_party emscripten-version.txt; do
        [[ -e "/usr/share/emscripten/$file" ]] \
            && ln -sfn "/usr/share/emscripten/$file" "$emsdk/upstream/emscripten/$file"
    done
    # Qt reads EMSCRIPTEN_ROOT from the folder's .emscripten, relative to it; Debian's own file
    # names none, and emcc reads that one.
    grep -v -e '^#' -e '^EMSCRIPTEN_ROOT' /usr/share/emscripten/.emscripten >"$emsdk/.emscripten"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >>"$emsdk/.emscripten"
fi
export EMSDK="$emsdk" EMSCRIPTEN="$emsdk/upstream/emscripten"
# Debian's node modules (acorn) for emcc, whichever node is first on the PATH.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
