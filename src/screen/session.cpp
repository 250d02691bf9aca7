// SPDX-License-Identifier: GPL-2.0-only
#include "screen/session.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include "base/exit.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/strings.h"
#include "screen/colors.h"
#include "screen/text.h"
#include "screen/windows.h"

// Last: its capability macros (lines, columns, ...) would clash with names
// in the headers above.
#include <term.h>

tvl_configuration_hook tvl_read_configuration_hook = nullptr;

namespace {

// How long a lone Esc waits for the rest of an escape sequence. Curses waits
// a second by default, which makes Esc feel stuck; the keys of one arrow or
// function key arrive in one write, so a short wait still reads them whole.
// ESCDELAY in the environment still decides when it is set.
constexpr int escape_delay_ms = 50;

// Where tputs sends the alternate-screen strings, one byte at a time.
int alternate_screen_fd = -1;

int put_to_alternate_screen_fd(int byte) {
    unsigned char octet = static_cast<unsigned char>(byte);
    ssize_t written;
    do {
        written = write(alternate_screen_fd, &octet, 1);
    } while (written < 0 && errno == EINTR);
    return byte;
}

bool switches_with_private_mode(const char *capability) {
    return capability != nullptr && capability != reinterpret_cast<const char *>(-1) &&
           strstr(capability, "\033[?") != nullptr;
}

// Why curses could not start: a TERM the terminal database lacks is named.
[[noreturn]] void curses_failed(FILE *screen) {
    const char *type = getenv("TERM");
    if (type == nullptr || *type == '\0') tvl_fatal("cannot initialize curses: TERM is not set");
    int found = 1;
    if (setupterm(type, fileno(screen), &found) != OK && found <= 0)
        tvl_fatal("cannot initialize curses: no terminal description for TERM=%s", type);
    tvl_fatal("cannot initialize curses");
}

// --input-fd: the chosen stream becomes descriptor 0 for curses; the
// original standard input stays readable as pipe_input.
void take_keys_from_input_fd() {
    int key_fd = dup(fileno(tavlet_state.input));
    int old_stdin_fd = dup(fileno(stdin));
    if (key_fd < 0 || old_stdin_fd < 0) tvl_fatal("cannot open tty-input");
    dup2(key_fd, fileno(stdin));
    tavlet_state.pipe_input = fdopen(old_stdin_fd, "r");
    if (fileno(stdin) != 0) dup2(fileno(stdin), 0);
    close(key_fd);
}

// Data piped into standard input stays readable as pipe_input, and keys come
// from the terminal instead. Without a terminal nothing changes.
void take_keys_from_terminal() {
    char *path = nullptr;
    int tty_fd = tvl_tty_open(&path, O_RDONLY);
    if (tty_fd >= 0) {
        int data_fd = dup(fileno(stdin));
        if (data_fd >= 0) tavlet_state.pipe_input = fdopen(data_fd, "r");
        if (freopen(path, "r", stdin) == nullptr) tvl_fatal("cannot open tty-input");
        if (fileno(stdin) != 0) dup2(fileno(stdin), 0);
        close(tty_fd);
    }
    free(path);
}

// The answer goes to a non-terminal standard output (or TAVLET_TTY asks for
// it): draw on the controlling terminal instead.
void draw_on_terminal() {
    char *path = nullptr;
    int tty_fd = tvl_tty_open(&path, O_WRONLY);
    if (tty_fd < 0) tvl_fatal("cannot open tty-output");
    FILE *screen = fdopen(tty_fd, "w");
    if (screen == nullptr) tvl_fatal("cannot open tty-output");
    tavlet_state.screen_output = screen;
    tvl_start_curses(screen, stdin);
    free(path);
}

}  // namespace

int tvl_tty_open(char **path, int flags) {
    const char *name = nullptr;
    for (int fd : {STDERR_FILENO, STDOUT_FILENO, STDIN_FILENO}) {
        if (isatty(fd)) {
            name = ttyname(fd);
            if (name != nullptr) break;
        }
    }
    if (name == nullptr) name = "/dev/tty";
    *path = tvl_strclone(name);
    return open(*path, flags);
}

void tvl_start_curses(FILE *screen, FILE *keys) {
    if (newterm(nullptr, screen, keys) == nullptr) curses_failed(screen);
    def_prog_mode();
}

void tvl_require_terminal() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (isatty(fd)) return;
    char *path = nullptr;
    const int fd = tvl_tty_open(&path, O_RDWR | O_NOCTTY);
    free(path);
    if (fd >= 0) {
        close(fd);
        return;
    }
    tvl_fatal("no terminal found: standard input, output and error are not terminals and /dev/tty cannot be "
              "opened");
}

void tvl_occupy_standard_fds() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one, as those below are open.
        const int opened = open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) close(opened);
    }
}

void tvl_alternate_screen_rule(FILE *stream) {
    if (tavlet_vars.keep_tite) return;
    // Only a terminal can be switched back. Sent elsewhere (a redirected
    // stderr, say) the strings would be lost while still blanked, leaving the
    // terminal on the alternate screen.
    if (stream == nullptr || !isatty(fileno(stream))) return;
    if (cur_term == nullptr || key_mouse == nullptr) return;
    if (!switches_with_private_mode(enter_ca_mode) || !switches_with_private_mode(exit_ca_mode))
        return;
    refresh();
    alternate_screen_fd = fileno(stream);
    tputs(exit_ca_mode, 0, put_to_alternate_screen_fd);
    if (clear_screen != nullptr) tputs(clear_screen, 0, put_to_alternate_screen_fd);
    // Blank rather than remove, so curses still believes the terminal has
    // the strings and sends nothing in their place. Blanked in place, in
    // the table the program sees and in the one the library reads them
    // from (the wide curses keeps a copy of the description for itself).
    for (const char *name : {"smcup", "rmcup"}) {
        char *inner = tigetstr(name);
        if (inner != nullptr && inner != reinterpret_cast<char *>(-1)) inner[0] = '\0';
    }
    enter_ca_mode[0] = '\0';
    exit_ca_mode[0] = '\0';
}

void init_tavlet(FILE *key_stream, FILE *answer_stream) {
    setlocale(LC_ALL, "");
    tvl_text_locale();

    tavlet_state.output = answer_stream;
    if (key_stream != nullptr) tavlet_state.input = key_stream;
    if (tavlet_state.input == nullptr) tavlet_state.input = stdin;
    if (tavlet_state.tab_len == 0) tavlet_state.tab_len = 8;
    if (tavlet_state.aspect == 0) tavlet_state.aspect = 9;
    tavlet_state.use_colors = true;
    tavlet_state.use_shadow = true;

    if (tvl_read_configuration_hook != nullptr && !tvl_read_configuration_hook())
        tvl_fatal("init_tavlet: tvl_parse_rc");

    tavlet_state.pipe_input = stdin;
    if (tavlet_state.input != stdin)
        take_keys_from_input_fd();
    else if (!isatty(fileno(stdin)))
        take_keys_from_terminal();

    tvl_require_terminal();
    if (isatty(fileno(stdout)) ||
        (tavlet_state.output != stdout && !(tvl_env_number("TAVLET_TTY") > 0))) {
        tavlet_state.screen_output = stdout;
        tvl_start_curses(stdout, stdin);
    } else {
        draw_on_terminal();
    }
    tvl_alternate_screen_rule(tavlet_state.screen_output);

    flushinp();
    if (getenv("ESCDELAY") == nullptr) set_escdelay(escape_delay_ms);
    keypad(stdscr, TRUE);
    cbreak();
    noecho();
    if (!tavlet_state.no_mouse) mousemask(BUTTON1_PRESSED, nullptr);

    tavlet_state.screen_initialized = true;
    if (tavlet_state.use_colors || tavlet_state.use_shadow) tvl_color_setup();
    tvl_fill_screen();
    // Queued, so the screen colour is painted with the first box even when
    // no shadow refreshes the standard screen.
    wnoutrefresh(stdscr);
}

void tvl_session_to_shell_mode() {
    refresh();
    // Nothing reads clicks any more: the terminal stops reporting them, as
    // at the end of the session. Later refreshes leave that off.
    mousemask(0, nullptr);
    reset_shell_mode();
}

void tvl_end_session_unflushed() {
    tavlet_state.screen_initialized = false;
    if (tavlet_vars.erase_on_exit) {
        werase(stdscr);
        wrefresh(stdscr);
    }
    mousemask(0, nullptr);
    endwin();
}

void tvl_end_session() {
    tvl_end_session_unflushed();
    fflush(stdout);
}

void tvl_end_if_started() {
    if (tavlet_state.screen_initialized) tvl_end_session();
}
