#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Chooses the parts of a package to install. Tags may hold blanks, so the
# answer is read back quoted for the shell and split with eval.
#   checklist.sh
set -u
answer=$(tavlet --stdout --single-quoted --title "Components" \
    --checklist "Choose the parts to install (Space switches one on or off):" 0 0 0 \
    core "Program and libraries" on \
    docs "Manual and examples" off \
    "extra fonts" "Fonts for other scripts" off) || {
    echo "Nothing chosen."
    exit 1
}
eval "set -- $answer"
if [ $# -eq 0 ]; then
    echo "No components."
    exit 0
fi
for part; do
    echo "component: $part"
done
