// What `tavlet --print-maxsize` does with curses and nothing else: start it
// on the terminal (newterm with the environment's terminal type, as tavlet's
// session start does), learn the size, end it, print the size.
#include <cstdio>
#include <curses.h>

int main() {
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
