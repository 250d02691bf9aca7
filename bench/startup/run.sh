#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# What tavlet adds to start-up: whole-process time of `tavlet --print-maxsize`
# against bench/startup/curses_start_end.cpp, which only starts and ends curses
# the same way, over many runs, each in a fresh 80x24 pseudo-terminal.
# Target: tavlet within 1.1 times the bare program.
#
# Usage: bench/startup/run.sh [--runs N] [--build DIR] [--no-build]
#   --runs N      timed runs of each program (default 300), interleaved, after
#                 one warm-up round
#   --build DIR   build directory (default build-bench, configured as a
#                 release build when it does not exist yet)
#   --no-build    use the binaries already in DIR
# Needs python3 (the timing uses bench/armhf/pty_time.py).
#
# Both programs link the wide-character curses and set their locale from the
# caller's LANG and LC_* variables: run once with LC_ALL=C and once with
# LC_ALL=C.UTF-8 (target there: 1.2 times the bare program).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
RUNS=300
BUILD=$ROOT/build-bench
DO_BUILD=1
TARGET=1.1

die() {
    printf 'bench/startup: error: %s\n' "$*" >&2
    exit 1
}

. "$ROOT/bench/args.sh"
bench_parse_args "$@"
command -v python3 >/dev/null || die "python3 not found"

if ((DO_BUILD)); then
    if [[ ! -f $BUILD/CMakeCache.txt ]]; then
        cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTAVLET_TESTS=OFF >/dev/null ||
            die "configuring $BUILD failed"
    fi
    cmake --build "$BUILD" -j4 --target tavlet tavlet_curses_start_end >/dev/null ||
        die "building tavlet and tavlet_curses_start_end in $BUILD failed"
fi

TAVLET=$BUILD/tavlet
BARE=$BUILD/bench/startup/tavlet_curses_start_end
for bin in "$TAVLET" "$BARE"; do
    [[ -x $bin ]] || die "$bin not found: build $BUILD first"
done

# Neither program should find a configuration file or extra options.
export HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
unset TAVLETOPTS TAVLETRC

timings=$(python3 "$ROOT/bench/armhf/pty_time.py" "$RUNS" \
    -- tavlet "$TAVLET" --print-maxsize \
    -- bare "$BARE") || die "timing the programs failed"

read -r _ t_med t_mean t_min t_max < <(grep '^tavlet ' <<<"$timings")
read -r _ b_med b_mean b_min b_max < <(grep '^bare ' <<<"$timings")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "start-up: $RUNS runs each, 80x24 pseudo-terminal, TERM=xterm, LC_ALL=${LC_ALL:-unset}"
printf '%-8s %12s %12s %8s\n' "(ms)" "tavlet" "bare curses" "ratio"
for row in "median:$t_med:$b_med" "mean:$t_mean:$b_mean" "min:$t_min:$b_min" "max:$t_max:$b_max"; do
    IFS=: read -r what t b <<<"$row"
    printf '%-8s %12.2f %12.2f %8s\n' "$what" "$t" "$b" "$(ratio "$t" "$b")"
done
median_ratio=$(ratio "$t_med" "$b_med")
if awk -v r="$median_ratio" -v t="$TARGET" 'BEGIN { exit !(r <= t) }'; then
    echo "median ratio $median_ratio: within the ${TARGET}x target"
else
    echo "median ratio $median_ratio: over the ${TARGET}x target"
fi
