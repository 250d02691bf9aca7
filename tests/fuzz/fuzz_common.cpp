// SPDX-License-Identifier: GPL-2.0-only
#include "fuzz_common.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <unistd.h>

#include "base/settings.h"

// Lets one process run many fuzz steps in a row. A fatal error or exit in the wrapped library is
// thrown as fuzz_fatal, which fuzz_guard catches. Settings go back to fixed values on request,
// while scratch files keep their path per name and are unlinked at exit.
std::string fuzz_last_fatal;

// The linker sends the core library's calls of tvl_fatal(const char *, ...)
// and tvl_exit(int) here (--wrap with their mangled names).
extern "C" {
[[noreturn]] __attribute__((format(printf, 1, 2))) void __wrap__Z9tvl_fatalPKcz(const char *format, ...) {
    char message[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    fuzz_last_fatal = message;
    throw fuzz_fatal{-1};
}
[[noreturn]] void __wrap__Z8tvl_exiti(int status) {
    fuzz_last_fatal.clear();
    throw fuzz_fatal{status};
}
}

namespace {

std::map<std::string, std::string> &scratch_paths() {
    // The map is never destroyed, so it is still there when the exit handler walks it.
    static auto &paths = *new std::map<std::string, std::string>;
    return paths;
}

void remove_scratch_files() {
    for (const auto &entry : scratch_paths()) unlink(entry.second.c_str());
}

FILE *null_stream() {
    static FILE *stream = fopen("/dev/null", "w");
    return stream;
}

}  // namespace

void fuzz_reset_settings() {
    // Zeroing comes first, since it would wipe the defaults set below.
    tavlet_vars = {};
    tavlet_state = {};
    tavlet_vars.default_button = -1;
    tavlet_state.aspect = 9;
    tavlet_state.tab_len = 8;
    tavlet_state.output = null_stream();
    tavlet_state.input = stdin;
    tavlet_state.screen_height = 24;
    tavlet_state.screen_width = 80;
}

const char *fuzz_scratch_file(const char *name, const uint8_t *data, size_t size) {
    std::string &path = scratch_paths()[name];
    if (path.empty()) {
        // The lookup above has already inserted this name, so the size is 1 only for the first one
        // and the handler is registered once.
        if (scratch_paths().size() == 1) atexit(remove_scratch_files);
        const char *dir = getenv("TMPDIR");
        path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/tavlet-fuzz-" +
               std::to_string(getpid()) + "-" + name;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) abort();
    size_t done = 0;
    // write may take fewer bytes than asked; with size 0 the loop is skipped and the file stays
    // empty.
    while (done < size) {
        const ssize_t wrote = write(fd, data + done, size - done);
        if (wrote <= 0) abort();
        done += static_cast<size_t>(wrote);
    }
    close(fd);
    return path.c_str();
}
