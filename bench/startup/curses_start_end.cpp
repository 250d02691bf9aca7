// SPDX-License-Identifier: GPL-2.0-only
// What `tavlet --print-maxsize` does with curses and nothing else: set the
// locale from the environment (a wide-curses program must, to draw UTF-8),
// start curses on the terminal (newterm with the environment's terminal
// type, as tavlet's session start does), learn the size, end it, print the
// size.
#include <clocale>
#include <cstdio>
#include <curses.h>

int main() {
    setlocale(LC_ALL, "");
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        fputs("cannot initialize curses\n", stderr);
        return 255;
    }
    def_prog_mode();
    const int rows = LINES;
    const int columns = COLS;
    endwin();
    fflush(stdout);
    fprintf(stderr, "MaxSize: %d, %d\n", rows - 1, columns - 2);
    return 0;
}
