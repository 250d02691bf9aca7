#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Picks the day of a reminder and appends it to a reminders file.
#   calendar.sh REMINDERS-FILE [DAY MONTH YEAR]
set -u
reminders=${1:?usage: calendar.sh REMINDERS-FILE [DAY MONTH YEAR]}
shift
# Without a date the calendar opens on today.
day=$(tavlet --stdout --title "Reminder" --date-format "%Y-%m-%d" \
    --calendar "On which day?" 0 0 "$@") || {
    echo "No reminder set."
    exit 1
}
text=$(tavlet --stdout --title "Reminder" --inputbox "Remind me of:" 0 0) || {
    echo "No reminder set."
    exit 1
}
printf '%s %s\n' "$day" "$text" >>"$reminders"
echo "Reminder set for $day."
