#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Follows a log file while a job writes to it; Exit closes the view and the
# job goes on.
#   tailbox.sh LOG-FILE
set -u
log=${1:?usage: tailbox.sh LOG-FILE}
touch "$log" || exit 1
tavlet --title "Following ${log##*/}" --exit-label "Close" --tailbox "$log" 20 70
case $? in
0) echo "Stopped following $log." ;;
255) echo "Closed with Esc." ;;
*) echo "tavlet failed." >&2; exit 1 ;;
esac
