// SPDX-License-Identifier: GPL-2.0-only
#include "screen/signals.h"

#include <csignal>
#include <unistd.h>

#include "base/settings.h"
#include "screen/session.h"

namespace {

// Crashes (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS) are
// left alone: the program's state is not to be trusted then, and sanitizer
// builds report them themselves. The real-time signals are caught as well.
constexpr int ending_signals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,
    SIGUSR2, SIGXCPU, SIGXFSZ,   SIGVTALRM, SIGPROF, SIGPOLL,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

volatile sig_atomic_t ending = 0;

void on_ending_signal(int sig) {
    // A second signal while the first is handled only ends the process.
    if (ending == 0) {
        ending = 1;
        if (tavlet_state.screen_initialized) tvl_end_session_unflushed();
    }
    signal(sig, SIG_DFL);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(sig);
    _exit(128 + sig);  // only when the default action did not end it
}

// Calls each(signal) for every signal caught.
template <typename Each>
void for_each_ending_signal(Each each) {
    for (int sig : ending_signals) each(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) each(sig);
}

}  // namespace

void tvl_catch_ending_signals() {
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    // While one is handled the others wait: the terminal is restored once.
    sigemptyset(&action.sa_mask);
    for_each_ending_signal([&](int sig) { sigaddset(&action.sa_mask, sig); });
    for_each_ending_signal([&](int sig) {
        struct sigaction current {};
        if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            sigaction(sig, &action, nullptr);
    });
}
