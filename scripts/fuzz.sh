#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Builds the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (into build-fuzz) and runs one of them.
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   scripts/fuzz.sh --list
# The corpus grows in build-fuzz/corpus/TARGET, seeded from
# tests/fuzz/corpus/TARGET; findings land in build-fuzz/findings/TARGET.
# Exits non-zero when the run found a crash, a leak or a time-out.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TAVLET_FUZZ_BUILD:-$ROOT/build-fuzz}
TARGETS=(fuzz_arguments fuzz_options fuzz_rc fuzz_text fuzz_gauge fuzz_textbox)

if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${TARGETS[@]}"
    exit 0
fi
if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET SECONDS [libFuzzer options...] (targets: ${TARGETS[*]})" >&2
    exit 2
fi
TARGET=$1
SECONDS_TO_RUN=$2
shift 2
case " ${TARGETS[*]} " in
*" $TARGET "*) ;;
*)
    echo "$0: unknown target $TARGET (targets: ${TARGETS[*]})" >&2
    exit 2
    ;;
esac

# One build at a time when several runs start together.
mkdir -p "$BUILD"
exec 9>"$BUILD/.build.lock"
flock 9
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DTAVLET_FUZZ=ON -DTAVLET_SANITIZE=ON \
    -DTAVLET_TESTS=OFF -DTAVLET_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "${TAVLET_FUZZ_JOBS:-4}" --target "$TARGET" -- --no-print-directory >/dev/null
flock -u 9

CORPUS=$BUILD/corpus/$TARGET
FINDINGS=$BUILD/findings/$TARGET
mkdir -p "$CORPUS" "$FINDINGS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$FINDINGS"
# Output of the code under test is thrown away; libFuzzer and the
# sanitizers still report on standard error.
# A hang is an input still running after 30 s; the slowest real inputs
# (a 64 KiB file of huge tab stops, searched back and forth) take about 10.
exec "$BUILD/tests/fuzz/$TARGET" -max_total_time="$SECONDS_TO_RUN" -timeout=30 -rss_limit_mb=2048 \
    -max_len=65536 -close_fd_mask=3 -print_final_stats=1 -dict="$ROOT/tests/fuzz/tavlet.dict" \
    -artifact_prefix="$FINDINGS/" "$@" "$CORPUS" "$ROOT/tests/fuzz/corpus/$TARGET"
