#!/usr/bin/env bash
# Installs the Debian packages the quiz needs that are not there yet.
#   scripts/install-deps.sh app    what building and running it takes
#   scripts/install-deps.sh test   that, and what the tests take
set -euo pipefail

app_packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libqt6gui6 libqt6widgets6 qt6-qpa-plugins
    fonts-liberation2 qt6-translations-l10n libfontconfig-dev
)
test_packages=(
    xvfb xauth x11-utils x11-xserver-utils xdotool xclip openbox locales
    dbus dbus-daemon dbus-x11 python3 at-spi2-core python3-pyatspi python3-xlib valgrind
    binutils-mingw-w64-x86-64 cpp desktop-file-utils appstream dpkg-dev
)

packages=("${app_packages[@]}")
if [[ "${1:-app}" == test ]]; then
    packages+=("${test_packages[@]}")
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# The end-to-end tests run the program under a comma and a point locale.
generate_locales() {
    for locale in ru_RU en_US; do
        locale -a 2>/dev/null | grep -qix "${locale}.utf-\?8" && continue
        "${sudo[@]}" localedef -i "$locale" -c -f UTF-8 -A /usr/share/locale/locale.alias \
            "${locale}.UTF-8" || true
    done
}

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == installed ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [[ "${1:-app}" == test ]]; then
    generate_locales
fi
