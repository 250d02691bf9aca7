#!/usr/bin/env bash
# Builds tavlet and runs it with the arguments given, or a short chain of
# demonstration boxes when given none.
set -euo pipefail
TAVLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$TAVLET_ROOT/scripts/deps.sh"
tavlet_ensure_deps
BUILD=${TAVLET_BUILD:-$TAVLET_ROOT/build}
tavlet_build "$BUILD" -DTAVLET_TESTS=OFF -DTAVLET_BENCH=OFF
TAVLET=$BUILD/tavlet

if [ $# -gt 0 ]; then
    exec "$TAVLET" "$@"
fi

status=0
"$TAVLET" --title "Welcome" --msgbox "tavlet puts boxes on the screen for shell scripts.\n\nPress Enter to go on." 0 0 \
    --and-widget --title "A question" --yesno "Did that work?" 0 0 || status=$?
echo "The last box ended with exit status $status."
