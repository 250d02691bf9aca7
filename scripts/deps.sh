#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Makes sure the build and test dependencies are installed. As root they are
# installed with apt-get; otherwise the exact apt-get line is printed and the
# script fails. Sourced by run.sh and test.sh.

# groff-base and man-db check the manual page; dpkg-dev (dpkg-shlibdeps)
# makes the Debian package.
TAVLET_PACKAGES=(cmake make g++ pkg-config ncurses-bin libncurses-dev libgtest-dev libvterm-dev libbenchmark-dev
    groff-base man-db dpkg-dev)

tavlet_missing_packages() {
    local missing=() pkg
    for pkg in "${TAVLET_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    echo "${missing[@]}"
}

tavlet_ensure_deps() {
    local missing
    missing=$(tavlet_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "tavlet needs these packages. Install them with:" >&2
        echo "  sudo apt-get install -y $missing" >&2
        return 1
    fi
    echo "Installing: $missing" >&2
    apt-get update -qq || return 1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing </dev/null >/dev/null || return 1
}

# Configures and builds into $1 with the extra CMake arguments that follow.
# With TAVLET_BUILD_PROGRESS=1 CMake's progress goes to standard error.
tavlet_build() {
    local dir=$1 log=/dev/null
    shift
    [ "${TAVLET_BUILD_PROGRESS:-0}" = 1 ] && log=/dev/stderr
    cmake -S "$TAVLET_ROOT" -B "$dir" "$@" >"$log" || return 1
    cmake --build "$dir" -j "$(nproc)" -- --no-print-directory >"$log" || cmake --build "$dir" -j 1
}
