#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Runs COMMAND as root inside ROOT (made by scripts/debian-root.sh), with this work tree at /src
# and COMMAND run there: in mount and process namespaces of its own, so that nothing it mounts
# or starts outlives it.
# Usage: scripts/in-root.sh ROOT COMMAND...
set -euo pipefail
root=$1
shift
source_tree=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$root/src"
exec unshare --mount --pid --fork --mount-proc="$root/proc" /bin/bash -c '
    set -e
    root=$1 source_tree=$2
    shift 2
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount --bind "$source_tree" "$root/src"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # The build date, when one is set, so that what is built inside carries the same times.
    date=()
    [[ -z "${SOURCE_DATE_EPOCH:-}" ]] || date=("SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH")
    # The shell stays the first process of the namespace, as an init would: a command in that
    # place (xvfb-run) would wait for ever for a signal the kernel keeps from such a process.
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" "${date[@]}" \
        DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /src && \"\$@\"; exit \$?" in-root "$@"
' in-root "$root" "$source_tree" "$@"
