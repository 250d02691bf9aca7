// SPDX-License-Identifier: GPL-2.0-only
// A small program the harness's own tests run in place of tavlet, so they
// control exactly what reaches the terminal.
//
//   probe keys ENABLE DISABLE  raw mode; writes ENABLE, "ready", then every byte
//                              read from the terminal as hex on stdout until
//                              Ctrl-D; writes DISABLE and restores the modes
//   probe winch                prints "size ROWS COLS" at start and on SIGWINCH
//                              until a line is typed
//   probe curses [abandon]     a curses screen: a long run of one character,
//                              attributes, and the name of each key or click;
//                              'q' ends it through endwin, or with "abandon"
//                              by _exit with the terminal left as curses set it
//   probe leak                 loses a heap block and exits 3
//   probe overflow             reads past a heap block, then exits 3
//   probe overflow-int         overflows a signed int, then exits 3
#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int tty_fd = -1;

void write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        done += static_cast<size_t>(wrote);
    }
}

int run_keys(const char* enable, const char* disable) {
    termios saved{};
    tcgetattr(tty_fd, &saved);
    termios raw = saved;
    cfmakeraw(&raw);
    tcsetattr(tty_fd, TCSANOW, &raw);
    write_all(tty_fd, std::string(enable) + "ready\r\n");
    unsigned char byte = 0;
    while (read(tty_fd, &byte, 1) == 1 && byte != 0x04) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02x ", static_cast<unsigned>(byte));
        write_all(1, hex);
    }
    write_all(tty_fd, disable);
    tcsetattr(tty_fd, TCSANOW, &saved);
    return 0;
}

volatile sig_atomic_t resized = 0;

void on_winch(int) { resized = 1; }

void print_size() {
    winsize window{};
    ioctl(tty_fd, TIOCGWINSZ, &window);
    write_all(tty_fd, "size " + std::to_string(window.ws_row) + " " +
                          std::to_string(window.ws_col) + "\n");
}

int run_winch() {
    struct sigaction action{};
    action.sa_handler = on_winch;
    sigaction(SIGWINCH, &action, nullptr);
    // SIGWINCH stays blocked except while waiting in ppoll, so a resize
    // between the flag check and the wait cannot be missed.
    sigset_t blocked, waiting;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGWINCH);
    sigprocmask(SIG_BLOCK, &blocked, &waiting);
    sigdelset(&waiting, SIGWINCH);
    print_size();
    char byte = 0;
    while (true) {
        if (resized) {
            resized = 0;
            print_size();
        }
        pollfd input{tty_fd, POLLIN, 0};
        if (ppoll(&input, 1, nullptr, &waiting) < 0) continue;  // EINTR: the flag is set
        ssize_t got = read(tty_fd, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || byte == '\n') return 0;
    }
}

int run_curses(bool abandon) {
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    mouseinterval(0);
    mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON3_PRESSED | BUTTON3_RELEASED, nullptr);
    start_color();
    init_pair(1, COLOR_RED, COLOR_BLUE);
    mvaddstr(2, 5, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxy");
    attron(COLOR_PAIR(1) | A_BOLD);
    mvaddstr(3, 0, "colour");
    attrset(A_REVERSE);
    mvaddstr(3, 7, "reverse");
    attrset(A_UNDERLINE);
    mvaddstr(3, 15, "under");
    attrset(A_NORMAL);
    mvaddstr(7, 0, "ready");  // last row drawn, so the rest is on screen when it shows
    refresh();
    int count = 0;
    for (int ch = getch(); ch != 'q'; ch = getch()) {
        std::string text;
        MEVENT event{};
        if (ch == KEY_MOUSE && getmouse(&event) == OK) {
            text = "mouse " + std::to_string(event.y) + " " + std::to_string(event.x) +
                   ((event.bstate & (BUTTON1_RELEASED | BUTTON3_RELEASED)) ? " released" : " pressed");
        } else {
            const char* name = keyname(ch);
            text = name != nullptr ? name : "?";
        }
        ++count;
        move(5, 0);
        clrtoeol();
        mvaddstr(5, 0, (std::to_string(count) + " " + text).c_str());
        refresh();
    }
    if (abandon) _exit(0);
    endwin();
    return 0;
}

int run_leak() {
    void* lost = std::malloc(77);
    std::printf("%p\n", lost);
    lost = nullptr;
    return 3;
}

int run_overflow() {
    volatile size_t past_end = 4;
    char* block = static_cast<char*>(std::malloc(4));
    std::memset(block, 1, 4);
    static char copy[8];
    std::memcpy(copy, block, past_end + 1);
    std::free(block);
    std::printf("%d\n", copy[0]);
    return 3;
}

int run_overflow_int() {
    volatile int large = 2147483647;
    int sum = large + 1;
    std::printf("%d\n", sum);
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    tty_fd = open("/dev/tty", O_RDWR);
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "keys" && argc == 4) return run_keys(argv[2], argv[3]);
    if (mode == "winch") return run_winch();
    if (mode == "curses") return run_curses(argc > 2 && std::strcmp(argv[2], "abandon") == 0);
    if (mode == "leak") return run_leak();
    if (mode == "overflow") return run_overflow();
    if (mode == "overflow-int") return run_overflow_int();
    std::fprintf(stderr, "probe: unknown mode\n");
    return 2;
}
