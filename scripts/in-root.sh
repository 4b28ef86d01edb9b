#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Runs COMMAND as root inside ROOT (made by scripts/debian-root.sh), with this work tree at /src
# (or $QUIZ_SOURCE_IN_ROOT) and COMMAND run there: in mount and process namespaces of its own,
# so that nothing it mounts or starts outlives it. The time zone, the locale, the umask and the
# build date reach COMMAND as they are here.
# Usage: scripts/in-root.sh ROOT COMMAND...
set -euo pipefail
root=$1
shift
source_tree=$(cd "$(dirname "$0")/.." && pwd)
inside=${QUIZ_SOURCE_IN_ROOT:-/src}
mkdir -p "$root$inside"
exec unshare --mount --pid --fork --mount-proc="$root/proc" /bin/bash -c '
    set -e
    root=$1 source_tree=$2 inside=$3
    shift 3
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/dev/shm"
    mount --bind "$source_tree" "$root$inside"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # The build date, when one is set, so that what is built inside carries the same times;
    # the time zone and locale, so that a second build can show they change nothing.
    kept=()
    for name in SOURCE_DATE_EPOCH TZ LC_ALL; do
        [[ -z "${!name:-}" ]] || kept+=("$name=${!name}")
    done
    # The shell stays the first process of the namespace, as an init would: a command in that
    # place (xvfb-run) would wait for ever for a signal the kernel keeps from such a process.
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG="${LANG:-C.UTF-8}" CI="${CI:-}" "${kept[@]}" \
        DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd \"\$0\" && \"\$@\"; exit \$?" "$inside" "$@"
' in-root "$root" "$source_tree" "$inside" "$@"
