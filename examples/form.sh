#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Asks for the details of a new account in a form, one answer line per field.
#   form.sh
set -u
answer=$(tavlet --stdout --title "New account" \
    --form "Details of the new user:" 0 0 0 \
    "Full name:" 1 1 "" 1 12 30 0 \
    "Login:" 2 1 "" 2 12 16 16 \
    "Shell:" 3 1 "/bin/bash" 3 12 30 0) || {
    echo "No account made."
    exit 1
}
{
    IFS= read -r name
    IFS= read -r login
    IFS= read -r shell
} <<<"$answer"
if [ -z "$login" ]; then
    echo "A login is needed." >&2
    exit 1
fi
echo "name=$name"
echo "login=$login"
echo "shell=$shell"
