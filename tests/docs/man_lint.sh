#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# The manual page renders without a single warning: groff with every warning
# on, mandoc's linter when it is installed, and man itself.
set -euo pipefail
page=$1
status=0

check() {
    local what=$1 output
    shift
    output=$("$@" 2>&1 >/dev/null) || { echo "$what failed: $output"; status=1; return; }
    if [[ -n $output ]]; then
        echo "$what warns:"
        echo "$output"
        status=1
    fi
}

check "groff" groff -man -ww -z "$page"
if command -v mandoc >/dev/null; then
    check "mandoc" mandoc -Tlint -Wwarning "$page"
fi
if command -v man >/dev/null; then
    MANWIDTH=80 check "man -l" man -l "$page"
fi
exit "$status"
