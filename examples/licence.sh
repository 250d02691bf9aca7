#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Shows a licence and asks whether the user accepts it.
#   licence.sh [LICENCE-FILE]
set -u
licence=${1:-/usr/share/doc/tavlet/copyright}
[ -r "$licence" ] || { echo "Cannot read $licence." >&2; exit 2; }

tavlet --title "Licence" --exit-label "Done reading" --textbox "$licence" 0 0 || exit 2
if tavlet --title "Licence" --yes-label "Accept" --no-label "Decline" \
    --yesno "Do you accept the terms of the licence?" 0 0; then
    echo "Licence accepted."
else
    echo "Licence declined."
    exit 1
fi
