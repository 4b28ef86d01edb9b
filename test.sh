#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
# Installs what is missing, builds the quiz and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test

# The static Qts for Windows, the portable Linux program and the web, the longest builds, are
# made in the background at the lowest priority: they take what the steps before their own
# leave idle (the end-to-end tests mostly wait on screens). Each step waits for its Qt and shows
# what its build printed (build/NAME.log). What they install is installed first, so that no two
# package installs meet.
declare -A background=()
second=$(mktemp -d "${TMPDIR:-/tmp}/a-second-build-of-the-geometry-quiz.XXXXXX")
trap 'for group in "${background[@]}"; do kill -- "-$group" 2>/dev/null || true; done
      rm -rf "$second"' EXIT
start_in_background() { # NAME COMMAND...
    local name=$1
    shift
    # A process group of its own, to be stopped whole; in a session of its own, so the kernel
    # gives it a scheduling group of its own too, whose niceness is set as well.
    setsid bash -c 'echo 19 >/proc/self/autogroup 2>/dev/null || true; exec nice -n 19 "$@"' \
        background "$@" >"build/$name.log" 2>&1 &
    background[$name]=$!
}
wait_for_background() { # NAME
    local status=0
    wait "${background[$1]}" || status=$?
    cat "build/$1.log"
    return "$status"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUIZ_BENCHMARKS=ON
# The Debian 13 root the Debian 13 tests, the Windows and the web builds share.
trixie=$(scripts/debian-root.sh trixie)
scripts/in-root.sh "$trixie" scripts/windows-qt.sh --prepare
start_in_background windows-qt scripts/in-root.sh "$trixie" scripts/windows-qt.sh
start_in_background linux-qt ./build-linux.sh --qt
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The same Linux tests on Debian 13, in a root of that release.
scripts/debian13-tests.sh
start_in_background web-qt scripts/in-root.sh "$trixie" scripts/web-qt.sh

# The packages for Debian 12 and 13, for amd64, arm64 and armhf, each built once as Debian builds
# it, with its unit tests (the ARM ones' through qemu-user). Each release's amd64 source and
# binary packages are checked on that release (Debian 12 is this machine's); each package is
# installed with apt into a plain root of its own release, its autopkgtest run and purged; and
# the ARM packages go through the student runs, a screen reader and Wayland as a Raspberry Pi
# runs them.
version=$(dpkg-parsechangelog -SVersion)
./build-packages.sh
/usr/bin/python3 -m tests.packaging.test_debian_package build-packages/bookworm-amd64 "$version+deb12"
scripts/in-root.sh "$trixie" \
    python3 -m tests.packaging.test_debian_package build-packages/trixie-amd64 "$version+deb13"
python3 -m tests.packaging.test_release_packages dist "$version"
# Debian's own Python, whose PIL compares the screens.
/usr/bin/python3 -m tests.packaging.test_arm_packages dist "$version"

# The portable Linux program, built in a Debian 11 root: what it needs of a system, whole runs
# and a screen reader in Debian 11 and 13 roots with no Qt, and the packaged program's screens.
wait_for_background linux-qt
./build-linux.sh
python3 -m tests.packaging.test_portable \
    "dist/geometry-quiz-$version-linux-x86_64.tar.gz" build-debian13/geometry-quiz

# The unit tests, the fuzzing and the random walk again under AddressSanitizer,
# LeakSanitizer and UBSan.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUIZ_SANITIZE=ON
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --label-regex unit --output-on-failure --parallel "$(nproc)"

# The Windows program: cross-built in the Debian 13 root with its unit tests, which run there
# under Debian 13's Wine on its virtual desktop, one at a time; then a student's runs of
# geometry-quiz.exe under Wine and the resources the executable carries.
wait_for_background windows-qt
QUIZ_WINDOWS_TESTS=ON ./build-windows.sh
scripts/in-root.sh "$trixie" bash -c 'set -e
    tests/wine/new-prefix.sh "$PWD/build-windows/wine-tests" desktop
    WINEPREFIX="$PWD/build-windows/wine-tests" WINEDEBUG=-all \
        xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24" \
        ctest --test-dir build-windows --output-on-failure'

# The web program, built in the Debian 13 root with its unit tests, which run there in headless
# Chromium; then a student's runs of its pages, over HTTP and from disk, with a screen reader, on
# tablets and a phone, and whole runs in Firefox and WebKitGTK.
wait_for_background web-qt
# Every artefact again, from a second clone at another path, with another umask, time zone and
# locale: each must come out the same byte for byte (diffoscope names what does not). Every Qt
# is built by now, so the second build runs in the background, in what the web tests leave
# idle, and is compared at the end. The ARM packages are built as the amd64 ones are, and are
# not built a second time; the second amd64 packages skip their unit tests, which ran in the
# first build and change nothing packaged.
start_in_background second-build scripts/rebuild-and-compare.sh build "$second" \
    ./build-windows.sh ./build-web.sh ./build-linux.sh \
    "env DEB_BUILD_OPTIONS=nocheck ./build-packages.sh amd64"
QUIZ_WEB_TESTS=ON ./build-web.sh
scripts/in-root.sh "$trixie" \
    ctest --test-dir build-web --output-on-failure --parallel "$(nproc)"

wait_for_background second-build
scripts/rebuild-and-compare.sh compare "$second"

# The web page by ear again with Debian 12's Orca 43.1, Chromium and Firefox ESR, as a Debian 12
# school has them: on this machine, once the second build is done (beside it, Orca 43.1 in
# Chromium missed question 2's first control now and then).
if ! tests/e2e/private-session.sh /usr/bin/python3 -m tests.web.test_web_orca \
    "build-web/zip/geometry-quiz-$version-web" >build/web-orca-43.log 2>&1; then
    cat build/web-orca-43.log
    exit 1
fi
grep -E "heard|^Ran|^OK" build/web-orca-43.log
# What a passing test did again, shown here: ctest shows a passing test's output nowhere else.
grep -h "the run once more" build-web/Testing/Temporary/LastTest.log build/web-orca-43.log || true
