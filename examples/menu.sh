#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Picks the update channel from a menu and writes it to a settings file.
#   menu.sh SETTINGS-FILE
set -u
settings=${1:?usage: menu.sh SETTINGS-FILE}
current=$(sed -n 's/^channel=//p' "$settings" 2>/dev/null)

# The answer comes on standard error; swap it with standard output so the
# command substitution catches it while the box reaches the terminal.
channel=$(tavlet --title "Updates" --default-item "${current:-stable}" \
    --menu "Which updates should this machine get?" 0 0 0 \
    stable "Tested releases only" \
    testing "Release candidates" \
    nightly "Every night's build" \
    3>&1 1>&2 2>&3)
status=$?
if [ "$status" -ne 0 ]; then
    echo "Channel unchanged (${current:-none})."
    exit 1
fi
echo "channel=$channel" >"$settings"
echo "Channel set to $channel."
