#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Copies the files of one directory into another and shows the progress in
# a gauge fed by the copying loop.
#   gauge.sh SOURCE-DIRECTORY TARGET-DIRECTORY
set -u
source_dir=${1:?usage: gauge.sh SOURCE TARGET}
target_dir=${2:?usage: gauge.sh SOURCE TARGET}
mkdir -p "$target_dir" || exit 1

files=("$source_dir"/*)
[ -e "${files[0]}" ] || { echo "Nothing to copy."; exit 0; }
total=${#files[@]}

copy_all() {
    local done=0 file
    for file in "${files[@]}"; do
        # XXX lines change the text above the bar together with the percentage.
        printf 'XXX\n%d\nCopying %s\nXXX\n' $((done * 100 / total)) "${file##*/}"
        cp -p -- "$file" "$target_dir/" || return 1
        done=$((done + 1))
    done
    echo 100
}

copy_all | tavlet --title "Copying" --gauge "Starting..." 8 60 0
# The loop's own status is the copy's result.
if [ "${PIPESTATUS[0]}" -ne 0 ]; then
    echo "Copying failed." >&2
    exit 1
fi
echo "Copied $total files."
