#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Builds tavlet and runs it with the arguments given, or, given none, a
# demonstration: a menu of boxes to try, each answer shown in a message box.
set -euo pipefail
TAVLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$TAVLET_ROOT/scripts/deps.sh"
tavlet_ensure_deps
# Its own build directory: the test build keeps its tests configured.
BUILD=${TAVLET_BUILD:-$TAVLET_ROOT/build-run}
TAVLET=$BUILD/tavlet
# The build's progress is shown on a terminal; when standard error is caught
# (a script reading tavlet's answer from it) the build stays quiet.
if [ -t 2 ]; then
    echo "Building tavlet in $BUILD ..." >&2
    TAVLET_BUILD_PROGRESS=1 tavlet_build "$BUILD" -DTAVLET_TESTS=OFF -DTAVLET_BENCH=OFF
    echo "Built $TAVLET" >&2
else
    tavlet_build "$BUILD" -DTAVLET_TESTS=OFF -DTAVLET_BENCH=OFF
fi

if [ $# -gt 0 ]; then
    exec "$TAVLET" "$@"
fi

DEMO_DIR=$(mktemp -d)
trap 'rm -rf "$DEMO_DIR"' EXIT
printf 'line %d of a growing file\n' 1 2 3 >"$DEMO_DIR/log"
printf 'first line\nsecond line\n' >"$DEMO_DIR/notes"

# Runs one box with its answer on stdout; prints "status|answer".
ask() {
    local answer status=0
    answer=$("$TAVLET" --stdout "$@") || status=$?
    printf '%s|%s' "$status" "$answer"
}

try_box() {
    case $1 in
    msgbox) ask --title "Message" --msgbox "A message box shows text.\n\nPress Enter." 0 0 ;;
    yesno) ask --title "Question" --yesno "Is this a yes/no box?" 0 0 ;;
    inputbox) ask --title "Input" --inputbox "Your name:" 0 0 "Ada" ;;
    passwordbox) ask --title "Password" --insecure --passwordbox "A secret (shown as stars):" 0 0 ;;
    checklist) ask --title "Checklist" --checklist "Toppings:" 0 0 0 \
        cheese "Cheese" on olives "Olives" off basil "Basil" on ;;
    radiolist) ask --title "Radio list" --radiolist "One size:" 0 0 0 \
        s "Small" off m "Medium" on l "Large" off ;;
    buildlist) ask --title "Build list" --buildlist "Move items with space:" 0 0 0 \
        a "Apples" off b "Bread" on c "Coffee" off ;;
    treeview) ask --title "Tree view" --treeview "Pick a node:" 0 0 0 \
        root "/" on 0 etc "etc" off 1 home "home" off 1 user "user" off 2 ;;
    form) ask --title "Form" --form "Details:" 0 0 0 \
        "Name:" 1 1 "Ada" 1 10 20 0 "City:" 2 1 "London" 2 10 20 0 ;;
    editbox) ask --title "Edit box" --editbox "$DEMO_DIR/notes" 0 0 ;;
    gauge) for p in 0 20 40 60 80 100; do echo "$p"; sleep 0.3; done |
        ask --title "Gauge" --gauge "Working..." 8 50 0 ;;
    rangebox) ask --title "Range" --rangebox "Volume:" 0 0 0 11 5 ;;
    pause) ask --title "Pause" --pause "Going on in five seconds." 0 0 5 ;;
    calendar) ask --title "Calendar" --calendar "Pick a day:" 0 0 ;;
    timebox) ask --title "Time" --timebox "Pick a time:" 0 0 ;;
    fselect) ask --title "Files" --fselect "$TAVLET_ROOT/" 14 60 ;;
    textbox) ask --title "README" --textbox "$TAVLET_ROOT/README.md" 0 0 ;;
    tailbox) ask --title "Tail" --tailbox "$DEMO_DIR/log" 10 50 ;;
    esac
}

while :; do
    choice=$("$TAVLET" --stdout --title "tavlet" --menu "Pick a box to try (Cancel ends the demo):" 0 0 0 \
        msgbox "Message box" yesno "Yes/no box" inputbox "Input line" passwordbox "Password line" \
        checklist "Checklist" radiolist "Radio list" buildlist "Build list" treeview "Tree view" \
        form "Form" editbox "Edit box" gauge "Gauge" rangebox "Range box" pause "Pause box" \
        calendar "Calendar" timebox "Time box" fselect "File selector" textbox "Text viewer" \
        tailbox "Tail viewer") || break
    result=$(try_box "$choice")
    "$TAVLET" --title "Result" --msgbox "The $choice box ended with exit status ${result%%|*}.\n\nIts answer:\n${result#*|}" 0 0 ||
        break
done
clear
echo "Demo over."
