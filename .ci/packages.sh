#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Builds the Debian packages of tavlet for amd64 and, cross-compiled, for
# armhf, and checks them:
#   - the install rules stage every file with DESTDIR and --prefix /usr;
#   - the amd64 package is unpacked with dpkg -x into a scratch root: every
#     file is where it belongs, the installed program runs --version, and
#     the installed manual page and completion are usable;
#   - the armhf package holds the same files, an ARM program that runs
#     --version under qemu-arm, and declares the armhf architecture.
# The cross tools come from .ci/armhf.sh's packages (installed here when
# missing and run as root).
#
# Environment (optional): TAVLET_PACKAGE_DIR  where the packages are left
# (default build-packages).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=${TAVLET_PACKAGE_DIR:-$ROOT/build-packages}
JOBS=$(nproc)
TRIPLET=arm-linux-gnueabihf
QEMU=(qemu-arm -L "/usr/$TRIPLET" -E "LD_LIBRARY_PATH=/usr/$TRIPLET/lib")
VERSION=$(sed -n 's/^project(tavlet VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")

say() { printf '== packages: %s\n' "$*"; }
die() {
    printf 'packages: error: %s\n' "$*" >&2
    exit 1
}

PACKAGES=(cmake ninja-build g++ pkgconf file dpkg-dev groff-base man-db libncurses-dev
    gcc-arm-linux-gnueabihf g++-arm-linux-gnueabihf qemu-user libncurses-dev:armhf)
missing=()
for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
    ((EUID == 0)) || die "missing packages (run as root to install them): ${missing[*]}"
    dpkg --print-foreign-architectures | grep -qx armhf || dpkg --add-architecture armhf
    apt-get update -q </dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
fi

# Builds one package into $OUT; the extra arguments go to CMake.
build_package() {
    local dir=$1
    shift
    say "building in $dir"
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTAVLET_TESTS=OFF -DTAVLET_BENCH=OFF "$@" >/dev/null
    cmake --build "$dir" --parallel "$JOBS"
    (cd "$dir" && cpack -G DEB -B "$OUT" >/dev/null)
}

# The files every package must hold, below its root.
INSTALLED=(
    usr/bin/tavlet
    usr/share/man/man1/tavlet.1
    usr/share/bash-completion/completions/tavlet
    usr/share/doc/tavlet/copyright
    usr/share/doc/tavlet/README.md
    usr/share/doc/tavlet/examples/tavletrc
)
for example in "$ROOT"/examples/*.sh; do
    INSTALLED+=("usr/share/doc/tavlet/examples/${example##*/}")
done

# Unpacks a package into a fresh scratch root and checks its files.
unpack_and_check() {
    local deb=$1 root=$2 file
    rm -rf "$root"
    mkdir -p "$root"
    dpkg -x "$deb" "$root"
    for file in "${INSTALLED[@]}"; do
        [[ -f $root/$file ]] || die "$deb lacks /$file"
    done
    [[ -x $root/usr/bin/tavlet ]] || die "$deb: /usr/bin/tavlet is not executable"
    # Nothing outside /usr.
    local stray
    stray=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
    [[ -z $stray ]] || die "$deb installs outside /usr: $stray"
}

check_version() {
    local deb=$1 output=$2
    [[ $output == "Version: $VERSION" ]] || die "$deb: --version printed '$output', not 'Version: $VERSION'"
}

rm -rf "$OUT"
mkdir -p "$OUT"

build_package "$ROOT/build-package-amd64"
# The install rules by themselves, staged with DESTDIR as a packager would.
say "cmake --install with DESTDIR"
rm -rf "$OUT/root-install"
DESTDIR=$OUT/root-install cmake --install "$ROOT/build-package-amd64" --prefix /usr >/dev/null
for file in "${INSTALLED[@]}"; do
    [[ -f $OUT/root-install/$file ]] || die "cmake --install did not install /$file"
done
check_version "cmake --install" "$("$OUT/root-install/usr/bin/tavlet" --version)"
deb=$OUT/tavlet_${VERSION}_amd64.deb
[[ -f $deb ]] || die "no $deb"
root=$OUT/root-amd64
unpack_and_check "$deb" "$root"
check_version "$deb" "$("$root/usr/bin/tavlet" --version)"
warnings=$(groff -man -ww -z "$root/usr/share/man/man1/tavlet.1" 2>&1)
[[ -z $warnings ]] || die "the installed manual page warns: $warnings"
bash -n "$root/usr/share/bash-completion/completions/tavlet" || die "the installed completion does not parse"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || die "$deb does not depend on libc6"
say "amd64 package: $(dpkg-deb -f "$deb" Architecture), depends on $(dpkg-deb -f "$deb" Depends)"

build_package "$ROOT/build-package-armhf" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/armhf-toolchain.cmake"
deb_armhf=$OUT/tavlet_${VERSION}_armhf.deb
[[ -f $deb_armhf ]] || die "no $deb_armhf"
[[ $(dpkg-deb -f "$deb_armhf" Architecture) == armhf ]] || die "$deb_armhf is not for armhf"
root=$OUT/root-armhf
unpack_and_check "$deb_armhf" "$root"
file -L "$root/usr/bin/tavlet" | grep -q 'ELF 32-bit LSB.*ARM' || die "the armhf package's program is not for 32-bit ARM"
check_version "$deb_armhf" "$("${QEMU[@]}" "$root/usr/bin/tavlet" --version)"
cmp -s "$OUT/root-amd64/usr/share/man/man1/tavlet.1" "$root/usr/share/man/man1/tavlet.1" ||
    die "the armhf package's manual page differs from the amd64 one"
say "armhf package: depends on $(dpkg-deb -f "$deb_armhf" Depends)"

for package in "$deb" "$deb_armhf"; do
    say "$(basename "$package"): $(stat -c %s "$package") bytes, installed size $(dpkg-deb -f "$package" Installed-Size) KiB"
done
say "passed"
