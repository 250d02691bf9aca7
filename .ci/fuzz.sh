#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# CI: every fuzz target for a short run with AddressSanitizer and
# UndefinedBehaviorSanitizer, two at a time. A crash, a leak or a time-out
# in any of them fails the step.
#   TAVLET_FUZZ_SECONDS  seconds per target (default 60)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SECONDS_EACH=${TAVLET_FUZZ_SECONDS:-60}
PACKAGES=(clang libclang-rt-14-dev)

missing=()
for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
    echo "== fuzz: installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null >/dev/null
fi

mapfile -t TARGETS < <(bash "$ROOT/scripts/fuzz.sh" --list)
LOGS=$(mktemp -d)
trap 'rm -rf "$LOGS"' EXIT

# Built once up front, so that the timed runs do not wait for the compiler.
TAVLET_FUZZ_JOBS=$(nproc) bash "$ROOT/scripts/fuzz.sh" "${TARGETS[0]}" 0 -runs=0 >"$LOGS/build.log" 2>&1 ||
    { cat "$LOGS/build.log"; exit 1; }
cmake --build "${TAVLET_FUZZ_BUILD:-$ROOT/build-fuzz}" -j "$(nproc)" -- --no-print-directory >/dev/null

failed=()
run_pair() {
    local pids=() target
    for target in "$@"; do
        bash "$ROOT/scripts/fuzz.sh" "$target" "$SECONDS_EACH" >"$LOGS/$target.log" 2>&1 &
        pids+=($!)
    done
    local i
    for i in "${!pids[@]}"; do
        target=${*:i+1:1}
        if wait "${pids[$i]}"; then
            echo "== fuzz: $target: $(grep -E '^Done [0-9]+ runs' "$LOGS/$target.log" | tail -1)," \
                "$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$LOGS/$target.log" | tail -1)"
        else
            echo "== fuzz: $target FAILED"
            grep -E 'ERROR|SUMMARY|==[0-9]+==|#[0-9]+ 0x' "$LOGS/$target.log" | head -40
            failed+=("$target")
        fi
    done
}

for ((k = 0; k < ${#TARGETS[@]}; k += 2)); do
    run_pair "${TARGETS[@]:k:2}"
done
if ((${#failed[@]})); then
    echo "fuzz: failed: ${failed[*]}" >&2
    exit 1
fi
echo "== fuzz: ${#TARGETS[@]} targets, ${SECONDS_EACH}s each, nothing found"
