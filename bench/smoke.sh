#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# CI smoke run of the benchmarks: every row once with its small sizes and a
# few runs, so that the scripts keep working. The figures are printed, not
# checked: timing is not a test. Needs python3, less and tail.
#
# Usage: bench/smoke.sh [BUILD-DIR]   (default build-bench, a release build)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${1:-$ROOT/build-bench}

if ! command -v python3 >/dev/null || ! command -v less >/dev/null; then
    if ((EUID == 0)) && command -v apt-get >/dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends python3 less >/dev/null
    fi
fi
for tool in python3 less tail cmake; do
    command -v "$tool" >/dev/null || { echo "bench/smoke: $tool not found" >&2; exit 1; }
done

if [[ ! -f $BUILD/CMakeCache.txt ]]; then
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTAVLET_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD" --parallel 4 --target tavlet tavlet_curses_start_end >/dev/null

for row in editbox checklist gauge progressbox textbox_size list_memory escape startup tailbox_idle; do
    echo "== $row"
    timeout 120 python3 "$ROOT/bench/$row/run.py" --small --runs 3 --build "$BUILD"
done
