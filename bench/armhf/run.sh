#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Reports the stripped size of the armhf tavlet and its start-up time under
# qemu-arm, each relative to a bare curses start/end program built the same
# way (bench/armhf/bare_curses.cpp), over many runs in a pseudo-terminal.
#
# Usage: bench/armhf/run.sh [--runs N] [--build DIR] [--no-build] [-- TAVLET-ARGS...]
#   --runs N      timed runs of each program (default 100), after one warm-up
#   --build DIR   armhf build directory (default build-armhf); configured with
#                 cmake/armhf-toolchain.cmake when it does not exist yet
#   --no-build    use the binaries already in DIR
#   TAVLET-ARGS   what tavlet runs (default: --print-maxsize, which starts and
#                 ends the curses session)
# Needs the packages that .ci/armhf.sh installs, and python3.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
TRIPLET=arm-linux-gnueabihf
SYSROOT=/usr/$TRIPLET
RUNS=100
BUILD=$ROOT/build-armhf
DO_BUILD=1
TAVLET_ARGS=(--print-maxsize)

die() {
    printf 'bench/armhf: error: %s\n' "$*" >&2
    exit 1
}

. "$ROOT/bench/args.sh"
BENCH_TAKES_ARGS=1
BENCH_ARGS=("${TAVLET_ARGS[@]}")
bench_parse_args "$@"
TAVLET_ARGS=("${BENCH_ARGS[@]}")

for tool in qemu-arm $TRIPLET-strip python3; do
    command -v "$tool" >/dev/null || die "$tool not found (.ci/armhf.sh installs the armhf tools)"
done

if ((DO_BUILD)); then
    if [[ ! -f $BUILD/CMakeCache.txt ]]; then
        cmake -S "$ROOT" -B "$BUILD" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/armhf-toolchain.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
            die "configuring $BUILD failed"
    fi
    cmake --build "$BUILD" --target tavlet tavlet_bare_curses >/dev/null ||
        die "building tavlet and tavlet_bare_curses in $BUILD failed"
fi

TAVLET=$BUILD/tavlet
BARE=$BUILD/bench/armhf/tavlet_bare_curses
for bin in "$TAVLET" "$BARE"; do
    [[ -x $bin ]] || die "$bin not found: build $BUILD first"
    file -L "$bin" | grep -q 'ELF 32-bit LSB.*ARM' || die "$bin is not a 32-bit ARM program"
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
$TRIPLET-strip -o "$WORK/tavlet" "$TAVLET"
$TRIPLET-strip -o "$WORK/bare_curses" "$BARE"

size_tavlet=$(stat -c %s "$WORK/tavlet")
size_bare=$(stat -c %s "$WORK/bare_curses")

# The same command as the toolchain file's CMAKE_CROSSCOMPILING_EMULATOR.
QEMU=(qemu-arm -L "$SYSROOT" -E "LD_LIBRARY_PATH=$SYSROOT/lib")
timings=$(python3 "$ROOT/bench/armhf/pty_time.py" "$RUNS" \
    -- tavlet "${QEMU[@]}" "$WORK/tavlet" "${TAVLET_ARGS[@]}" \
    -- bare_curses "${QEMU[@]}" "$WORK/bare_curses") ||
    die "timing the programs under qemu-arm failed"

read -r _ t_med t_mean t_min t_max < <(grep '^tavlet ' <<<"$timings")
read -r _ b_med b_mean b_min b_max < <(grep '^bare_curses ' <<<"$timings")

echo "armhf benchmark: $RUNS runs each under qemu-arm, 80x24 pseudo-terminal"
echo "tavlet runs: tavlet ${TAVLET_ARGS[*]}"
printf '%-28s %12s %12s %8s\n' "" tavlet bare_curses ratio
printf '%-28s %12d %12d %8.2f\n' "stripped size (bytes)" "$size_tavlet" "$size_bare" \
    "$(awk -v a="$size_tavlet" -v b="$size_bare" 'BEGIN { print a / b }')"
for row in "median:$t_med:$b_med" "mean:$t_mean:$b_mean" "min:$t_min:$b_min" "max:$t_max:$b_max"; do
    IFS=: read -r what t b <<<"$row"
    printf '%-28s %12.2f %12.2f %8.2f\n' "start-up $what (ms)" "$t" "$b" \
        "$(awk -v a="$t" -v b="$b" 'BEGIN { print a / b }')"
done
