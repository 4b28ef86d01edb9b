#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Installs the Debian packages the quiz needs that are not there yet.
#   scripts/install-deps.sh app    what building and running it takes
#   scripts/install-deps.sh test   that, and what the tests take
set -euo pipefail

app_packages=(
    cmake g++ make dpkg-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libqt6gui6 libqt6widgets6 qt6-qpa-plugins
    fonts-liberation2 qt6-translations-l10n libfontconfig-dev python3-fonttools
)
test_packages=(
    xvfb xauth x11-utils x11-xserver-utils xdotool xclip openbox locales
    dbus dbus-daemon dbus-x11 imagemagick qt6-gtk-platformtheme python3 at-spi2-core python3-pyatspi python3-xlib valgrind
    binutils-mingw-w64-x86-64 python3-pefile cpp desktop-file-utils appstream dpkg-dev debhelper lintian
    weston qt6-wayland python3-pil build-essential mmdebstrap git qemu-user-static
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4 diffoscope-minimal
    chromium firefox-esr python3-websocket disorderfs
)

case "${1:-app}" in
app) packages=("${app_packages[@]}") ;;
test) packages=("${app_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [app|test]" >&2
    exit 2
    ;;
esac

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# The end-to-end tests run the program under a comma and a point locale.
generate_locales() {
    for locale in ru_RU en_US; do
        locale -a 2>/dev/null | grep -ix "${locale}.utf-\?8" >/dev/null && continue
        # localedef exits non-zero on mere warnings; what counts is whether the locale is there.
        "${sudo[@]}" localedef -i "$locale" -c -f UTF-8 -A /usr/share/locale/locale.alias \
            "${locale}.UTF-8" || true
        if ! locale -a 2>/dev/null | grep -ix "${locale}.utf-\?8" >/dev/null; then
            echo "install-deps.sh: could not generate the locale ${locale}.UTF-8" >&2
            exit 1
        fi
    done
}

"$(dirname "$0")/apt-install.sh" "${packages[@]}"
if [[ "${1:-app}" == test ]]; then
    generate_locales
fi
