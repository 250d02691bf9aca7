#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Picks a file and makes a dated backup copy of it beside the original.
#   fselect.sh [START-DIRECTORY]
set -u
start=${1:-$PWD}
file=$(tavlet --stdout --title "Back up a file" --fselect "${start%/}/" 14 60) || {
    echo "No file picked."
    exit 1
}
if [ ! -f "$file" ]; then
    echo "$file is not a file." >&2
    exit 1
fi
backup="$file.$(date +%Y%m%d).bak"
cp -p -- "$file" "$backup" || exit 1
echo "Backed up to $backup."
