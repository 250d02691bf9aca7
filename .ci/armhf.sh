#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Build tavlet for 32-bit ARM (armhf) and run the whole test suite under
# user-mode emulation (qemu-arm):
#   1. installs the cross compilers, qemu-user and the armhf libraries that
#      are missing (needs root, or password-less sudo);
#   2. cross-builds everything into build-armhf and runs ctest there: the unit
#      tests and the driver's host tests run through qemu-arm;
#   3. builds the end-to-end harness natively into build-native-for-armhf and
#      runs every end-to-end test against the armhf tavlet, started through
#      qemu-arm by the harness's launcher prefix.
# Exits non-zero on any failure, and when the whole run exceeds its budget.
#
# Environment (all optional):
#   TAVLET_ARMHF_BUDGET        seconds for the whole run (default 1200)
#   TAVLET_ARMHF_JOBS          parallel build and test jobs (default: nproc)
#   TAVLET_ARMHF_BUILD         armhf build directory (default build-armhf)
#   TAVLET_ARMHF_NATIVE_BUILD  native harness build directory
#                              (default build-native-for-armhf)
#   TAVLET_ARMHF_NO_INSTALL=1  never install packages, only report missing ones
#   TAVLET_TEST_TIMEOUT_SCALE  factor for the end-to-end deadlines (default 5)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TRIPLET=arm-linux-gnueabihf
SYSROOT=/usr/$TRIPLET
# How armhf programs run here; the same command as the toolchain file's
# CMAKE_CROSSCOMPILING_EMULATOR (see there why the library path is set).
QEMU=(qemu-arm -L "$SYSROOT" -E "LD_LIBRARY_PATH=$SYSROOT/lib")
BUILD_ARMHF=${TAVLET_ARMHF_BUILD:-$ROOT/build-armhf}
BUILD_NATIVE=${TAVLET_ARMHF_NATIVE_BUILD:-$ROOT/build-native-for-armhf}
JOBS=${TAVLET_ARMHF_JOBS:-$(nproc)}
BUDGET=${TAVLET_ARMHF_BUDGET:-1200}
# Deadlines in the end-to-end harness are multiplied by this under qemu-arm.
E2E_TIMEOUT_SCALE=${TAVLET_TEST_TIMEOUT_SCALE:-5}
# Per-test limit for ctest, in seconds.
TEST_TIMEOUT=300

START=$SECONDS

say() { printf '== armhf: %s\n' "$*"; }
die() {
    printf 'armhf: error: %s\n' "$*" >&2
    exit 1
}

# Seconds left of the budget; fails the run when none are left.
remaining() {
    local left=$((BUDGET - (SECONDS - START)))
    if ((left <= 0)); then
        die "time budget of ${BUDGET}s used up"
    fi
    echo "$left"
}

# Runs a command, killed when the remaining budget runs out.
bounded() {
    local left
    left=$(remaining) || exit 1
    local rc=0
    timeout --kill-after=15 "$left" "$@" || rc=$?
    if ((rc == 124 || rc == 137)); then
        die "time budget of ${BUDGET}s ran out during: $*"
    fi
    return "$rc"
}

# ---------------------------------------------------------------------------
# 1. Packages
# ---------------------------------------------------------------------------
HOST_PACKAGES=(
    cmake ninja-build g++ pkgconf file
    libncurses-dev libgtest-dev libvterm-dev
    gcc-arm-linux-gnueabihf g++-arm-linux-gnueabihf binutils-arm-linux-gnueabihf
    qemu-user
)
# libncurses-dev:armhf brings the wide curses (libncursesw6:armhf) tavlet links;
# named too so that a missing wide library is installed on its own.
ARMHF_PACKAGES=(libncurses-dev:armhf libncursesw6:armhf libgtest-dev:armhf)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Prefix for commands that need root.
AS_ROOT=()
need_root() {
    if ((EUID == 0)); then
        AS_ROOT=()
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        AS_ROOT=(sudo -n)
    else
        die "installing packages needs root (run as root or with password-less sudo)"
    fi
}

install_packages() {
    local missing=() pkg
    for pkg in "${HOST_PACKAGES[@]}" "${ARMHF_PACKAGES[@]}"; do
        installed "$pkg" || missing+=("$pkg")
    done
    if ((${#missing[@]} == 0)); then
        say "all packages present"
        return
    fi
    if [[ ${TAVLET_ARMHF_NO_INSTALL:-0} == 1 ]]; then
        die "missing packages: ${missing[*]}"
    fi
    say "installing: ${missing[*]}"
    need_root
    if ! dpkg --print-foreign-architectures | grep -qx armhf; then
        "${AS_ROOT[@]}" dpkg --add-architecture armhf
    fi
    export DEBIAN_FRONTEND=noninteractive
    bounded "${AS_ROOT[@]}" apt-get update -q </dev/null ||
        die "apt-get update failed"
    # Installing armhf libraries may upgrade the host's copies of shared
    # libraries (libc6, libncurses6, ...) so that both architectures match.
    bounded "${AS_ROOT[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null ||
        die "apt-get install failed for: ${missing[*]}"
}

check_tools() {
    local tool
    for tool in cmake ninja $TRIPLET-gcc $TRIPLET-g++ $TRIPLET-strip qemu-arm file; do
        command -v "$tool" >/dev/null || die "$tool not found after installing packages"
    done
    [[ -d $SYSROOT/lib ]] || die "$SYSROOT/lib missing: the armhf cross C library is not installed"
}

# ---------------------------------------------------------------------------
# 2. armhf build and ctest under qemu-arm
# ---------------------------------------------------------------------------
build_armhf() {
    say "configuring $BUILD_ARMHF"
    # The end-to-end harness is built natively (step 3) and drives the armhf
    # binary from outside the emulator, so the armhf build leaves it out.
    bounded cmake -S "$ROOT" -B "$BUILD_ARMHF" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/armhf-toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTAVLET_E2E=OFF \
        -DTAVLET_BENCH=ON ||
        die "configuring the armhf build failed"
    say "building $BUILD_ARMHF"
    bounded cmake --build "$BUILD_ARMHF" --parallel "$JOBS" ||
        die "the armhf build failed"
    file -L "$BUILD_ARMHF/tavlet" | grep -q 'ELF 32-bit LSB.*ARM' ||
        die "$BUILD_ARMHF/tavlet is not a 32-bit ARM program: $(file -L "$BUILD_ARMHF/tavlet")"
}

# Failed test runs; the later steps still run, so one CI run shows them all.
FAILURES=()

test_armhf() {
    say "ctest under qemu-arm in $BUILD_ARMHF"
    bounded ctest --test-dir "$BUILD_ARMHF" --output-on-failure \
        --parallel "$JOBS" --timeout "$TEST_TIMEOUT" --no-tests=error ||
        FAILURES+=("tests under qemu-arm (armhf build, $BUILD_ARMHF)")
}

# ---------------------------------------------------------------------------
# 3. native end-to-end harness against the armhf tavlet
# ---------------------------------------------------------------------------
have_e2e() { [[ -f $ROOT/tests/e2e/CMakeLists.txt ]]; }

build_native_harness() {
    say "configuring $BUILD_NATIVE (native end-to-end harness)"
    bounded cmake -S "$ROOT" -B "$BUILD_NATIVE" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLET_BENCH=OFF ||
        die "configuring the native harness build failed"
    # Only what the end-to-end directory needs (Ninja's per-directory target).
    say "building $BUILD_NATIVE/tests/e2e"
    bounded cmake --build "$BUILD_NATIVE" --parallel "$JOBS" --target tests/e2e/all ||
        die "the native harness build failed"
}

test_e2e_on_armhf() {
    # The launcher records each start, so that the run can prove the armhf
    # binary was really the one under test.
    local launcher=$BUILD_NATIVE/armhf-launcher
    local log=$BUILD_NATIVE/armhf-launcher.log
    local qemu
    qemu=$(printf '%q ' "${QEMU[@]}")
    cat >"$launcher" <<EOF
#!/usr/bin/env bash
set -euo pipefail
printf '%s\n' "\$1" >>'$log'
exec $qemu"\$@"
EOF
    chmod +x "$launcher"
    : >"$log"

    say "end-to-end tests against $BUILD_ARMHF/tavlet through qemu-arm"
    TAVLET_TEST_BINARY=$BUILD_ARMHF/tavlet \
        TAVLET_TEST_LAUNCHER=$launcher \
        TAVLET_TEST_TIMEOUT_SCALE=$E2E_TIMEOUT_SCALE \
        bounded ctest --test-dir "$BUILD_NATIVE/tests/e2e" --output-on-failure \
        --parallel "$JOBS" --timeout "$TEST_TIMEOUT" --no-tests=error ||
        FAILURES+=("end-to-end tests against the armhf binary ($BUILD_NATIVE/tests/e2e)")

    local starts others
    starts=$(grep -cxF "$BUILD_ARMHF/tavlet" "$log" || true)
    others=$(grep -cvxF "$BUILD_ARMHF/tavlet" "$log" || true)
    if ((others > 0)); then
        FAILURES+=("the launcher started programs other than $BUILD_ARMHF/tavlet: $(sort -u "$log" | grep -vxF "$BUILD_ARMHF/tavlet" | head -3 | tr '\n' ' ')")
    fi
    if ((starts == 0)); then
        say "note: no end-to-end test started tavlet (only the harness's own tests ran)"
    else
        say "end-to-end tests started the armhf tavlet $starts times"
    fi
}

main() {
    install_packages
    check_tools
    build_armhf
    test_armhf
    if have_e2e; then
        build_native_harness
        test_e2e_on_armhf
    else
        say "no end-to-end suite in tests/e2e yet: nothing to run against the armhf binary"
    fi
    if ((${#FAILURES[@]})); then
        printf 'armhf: FAILED: %s\n' "${FAILURES[@]}" >&2
        die "armhf suite failed after $((SECONDS - START))s"
    fi
    say "passed in $((SECONDS - START))s"
}

main "$@"
