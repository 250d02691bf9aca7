#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Edits a configuration file in an edit box; the file is only replaced when
# the user presses OK, and the old one is kept with a ~ suffix.
#   editbox.sh CONFIG-FILE
set -u
config=${1:?usage: editbox.sh CONFIG-FILE}
[ -f "$config" ] || : >"$config" || exit 1

edited=$(mktemp "${config}.XXXXXX") || exit 1
trap 'rm -f "$edited"' EXIT
# The edited text comes on standard output, straight into the new file.
if ! tavlet --stdout --title "Editing ${config##*/}" --editbox "$config" 0 0 >"$edited"; then
    echo "$config left as it was."
    exit 1
fi
cp -p -- "$config" "$config~" && mv -- "$edited" "$config" || exit 1
trap - EXIT
echo "$config saved."
