#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Drives the generated bash completion as bash does: COMP_WORDS and
# COMP_CWORD set, the completion function called, COMPREPLY read back.
set -euo pipefail
script=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/logs" "$dir/conf.d"
touch "$dir/logs/app.log" "$dir/notes.txt"

# Prints the completions, one a line, of the command line whose last word
# is being completed.
complete_words() {
    (cd "$dir" && bash -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _tavlet
        printf "%s\n" "${COMPREPLY[@]}"' _ "$script" "$@")
}

failures=0
# expect WANTED UNWANTED WORDS...: every word of WANTED (blank-separated)
# must be offered, none of UNWANTED.
expect() {
    local wanted=$1 unwanted=$2 got word
    shift 2
    got=$(complete_words "$@")
    for word in $wanted; do
        grep -qxF -- "$word" <<<"$got" || { echo "FAIL [$*]: $word not offered; got: $(echo $got)"; failures=$((failures + 1)); }
    done
    for word in $unwanted; do
        if grep -qxF -- "$word" <<<"$got"; then echo "FAIL [$*]: $word offered"; failures=$((failures + 1)); fi
    done
}

#      offered                       not offered        command line
expect "--textbox --tailbox --tailboxbg" "--msgbox"     tavlet --t
expect "--msgbox"                    "--title"          tavlet --title Hi --ms
expect "--and-widget"                ""                 tavlet --msgbox hi 0 0 --and
expect "--no-shadow --no-cancel"     "--allow-close"    tavlet --no
expect "logs notes.txt"              ""                 tavlet --textbox ""
expect "logs/app.log"                ""                 tavlet --title Log --tailbox logs/
expect "notes.txt"                   "logs"             tavlet --editbox n
expect "conf.d logs"                 "notes.txt"        tavlet --dselect ""
expect "logs notes.txt"              ""                 tavlet --fselect ""
expect "notes.txt"                   ""                 tavlet --trace no
expect "notes.txt"                   ""                 tavlet --create-rc no
expect "ok yes cancel no help extra" "--yesno"        tavlet --default-button ""
expect "yes"                         "no"               tavlet --default-button y
# Words that are not names: a box's text, height and width.
expect ""                            "notes.txt logs"  tavlet --textbox notes.txt ""
expect ""                            "notes.txt logs"  tavlet --msgbox ""
expect ""                            "notes.txt logs"  tavlet --inputbox "Name:" 0 0 ""
# A later box resets the position.
expect "notes.txt"                   ""                 tavlet --msgbox hi 0 0 --and-widget --textbox no

if ((failures > 0)); then
    echo "$failures completion checks failed"
    exit 1
fi
echo "all completion checks passed"
