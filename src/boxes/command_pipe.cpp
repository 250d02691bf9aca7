// SPDX-License-Identifier: GPL-2.0-only
// Shell commands run in a child with a pipe to or from them, and the end of
// those children.
#include "boxes/command_pipe.h"

#include <algorithm>
#include <cerrno>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/settings.h"

namespace {

struct command_child {
    FILE *stream;
    pid_t pid;
};
// The children whose streams are open.
std::vector<command_child> started;
// Children whose streams are closed but that had not ended then.
std::vector<pid_t> ended;

// Collects the children of closed streams that have ended since, so that
// none of them lingers as a zombie while the program runs on.
void reap_ended() {
    std::erase_if(ended, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The parent keeps its end of the pipe as a stream; a child whose stream
// cannot be made is collected once it ends.
FILE *parent_stream(const int ends[2], bool reading, const char *mode, pid_t child) {
    const int kept = reading ? ends[0] : ends[1];
    close(reading ? ends[1] : ends[0]);
    FILE *stream = fdopen(kept, mode);
    if (stream == nullptr) {
        close(kept);
        ended.push_back(child);
        return nullptr;
    }
    started.push_back({stream, child});
    return stream;
}

// The child puts its end of the pipe on its standard output and error
// (reading) or its standard input (writing), then becomes the command.
[[noreturn]] void run_in_child(const int ends[2], bool reading, const char *command) {
    if (reading) {
        if (ends[1] != STDOUT_FILENO) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[1]);
        }
        dup2(STDOUT_FILENO, STDERR_FILENO);
        close(ends[0]);
    } else {
        if (ends[0] != STDIN_FILENO) {
            dup2(ends[0], STDIN_FILENO);
            close(ends[0]);
        }
        close(ends[1]);
        close(STDERR_FILENO);
    }
    // The command goes to the shell exactly as the script wrote it: wrapping
    // it in quotes and splitting it again would change any command that
    // holds quotes or backslashes.
    execlp("sh", "sh", "-c", command, static_cast<char *>(nullptr));
    _exit(127);
}

}  // namespace

FILE *tvl_popen(const char *command, const char *mode) {
    const bool reading = mode[0] == 'r';
    if (!reading && mode[0] != 'w') return nullptr;
    reap_ended();
    int ends[2];
    if (pipe(ends) < 0) return nullptr;
    // The child traces its argument split: what the trace holds so far must
    // not be written a second time from the child's copy of the buffer.
    if (tavlet_state.trace_output != nullptr) fflush(tavlet_state.trace_output);
    pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return nullptr;
    }
    if (child > 0) return parent_stream(ends, reading, mode, child);
    run_in_child(ends, reading, command);
}

int tvl_pclose(FILE *stream, bool wait_for_child) {
    const auto found = std::find_if(started.begin(), started.end(),
                                    [stream](const command_child &child) { return child.stream == stream; });
    fclose(stream);
    if (found == started.end()) return -1;
    const pid_t pid = found->pid;
    started.erase(found);
    int status = 0;
    pid_t reaped;
    do
        reaped = waitpid(pid, &status, wait_for_child ? 0 : WNOHANG);
    while (reaped < 0 && errno == EINTR);
    if (reaped == 0) {
        ended.push_back(pid);
        return -1;
    }
    reap_ended();
    return reaped < 0 ? -1 : status;
}
