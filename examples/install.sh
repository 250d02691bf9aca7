#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-only
# Asks before installing a file tree, and says what happened.
#   install.sh [TARGET-DIRECTORY]
# Exit status: 0 installed, 1 declined, 2 cancelled with Esc.
set -u
target=${1:-$HOME/.local/share/example-app}

tavlet --title "Example App" --yesno \
    "Install Example App into\n$target ?" 0 0
case $? in
0) ;;
1) echo "Nothing installed."; exit 1 ;;
255) echo "Cancelled."; exit 2 ;;
*) echo "tavlet failed." >&2; exit 2 ;;
esac

mkdir -p "$target/bin" && printf '#!/bin/sh\necho hello\n' >"$target/bin/example-app" &&
    chmod +x "$target/bin/example-app" || exit 2
echo "Installed into $target."
