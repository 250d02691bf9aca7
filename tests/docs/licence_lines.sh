#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Every source, build and script file of the repository names its licence in
# its first lines (after a #! line), so that a file copied out keeps it.
set -euo pipefail
cd "$1"
# Only a checkout knows which files are the repository's own.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
missing=()
while IFS= read -r file; do
    case "$file" in
        *.cpp|*.h|*.c|*.cc|*.sh|*.cmake|*.py|*.in|CMakeLists.txt|*/CMakeLists.txt|Kbuild|*/Kbuild|Makefile|*/Makefile|.ci/run) ;;
        *) continue ;;
    esac
    head -3 "$file" | grep -q 'SPDX-License-Identifier: GPL-2.0-only' || missing+=("$file")
done < <(git ls-files)
if [ "${#missing[@]}" -gt 0 ]; then
    printf 'no SPDX line in: %s\n' "${missing[@]}" >&2
    exit 1
fi
