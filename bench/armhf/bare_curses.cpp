// SPDX-License-Identifier: GPL-2.0-only
// The smallest curses program: start the terminal session and end it.
// bench/armhf/run.sh compares the armhf tavlet's start-up with this one,
// built with the same compiler, flags and curses library.
#include <curses.h>

int main() {
    if (initscr() == nullptr) {
        return 1;
    }
    endwin();
    return 0;
}
