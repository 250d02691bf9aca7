#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Builds tavlet with its tests and runs the whole suite: unit tests,
# end-to-end tests in a pseudo-terminal and the driver's host tests.
#   --sanitize   build with AddressSanitizer and UndefinedBehaviorSanitizer
#                (into build-sanitize)
#   --clang      build with clang instead of g++ (into build-clang)
# With TAVLET_WERROR=1 in the environment (as CI sets it) every warning fails
# the build.
set -euo pipefail
TAVLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$TAVLET_ROOT/scripts/deps.sh"
tavlet_ensure_deps

BUILD=${TAVLET_BUILD:-$TAVLET_ROOT/build}
EXTRA=()
if [ "${1:-}" = "--sanitize" ]; then
    BUILD=${TAVLET_BUILD:-$TAVLET_ROOT/build-sanitize}
    EXTRA=(-DTAVLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
elif [ "${1:-}" = "--clang" ]; then
    BUILD=${TAVLET_BUILD:-$TAVLET_ROOT/build-clang}
    EXTRA=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
tavlet_build "$BUILD" -DTAVLET_TESTS=ON "${EXTRA[@]}"
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300 --no-tests=error
