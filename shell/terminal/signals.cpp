#include "shell/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "shell/terminal/modes.h"

namespace shell::term {
namespace {

std::atomic<unsigned> pending{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);
int wake[2] = {-1, -1};
int crash_fd = 1;

// What each signal that would end or stop the process does instead.
enum class Reaction {
    EVENT,   // noted for the key loop
    DIE,     // the terminal given back, then the signal's own default action
    IGNORE,  // SIGXFSZ: the write that is too large fails instead
};

struct Disposition {
    int sig;
    Reaction reaction;
    unsigned event;
};

// Requests to stop end the program like ESC, with the save. They interrupt a
// write that waits for the terminal (no SA_RESTART), so a terminal that
// stopped reading cannot hold the program.
constexpr Disposition TABLE[] = {
    {SIGINT, Reaction::EVENT, SIGNAL_QUIT},
    {SIGTERM, Reaction::EVENT, SIGNAL_QUIT},
    {SIGHUP, Reaction::EVENT, SIGNAL_HANGUP | SIGNAL_QUIT},
    {SIGXCPU, Reaction::EVENT, SIGNAL_QUIT},
    {SIGPWR, Reaction::EVENT, SIGNAL_QUIT},
    {SIGWINCH, Reaction::EVENT, SIGNAL_RESIZE},
    {SIGTSTP, Reaction::EVENT, SIGNAL_STOP},
    {SIGCONT, Reaction::EVENT, SIGNAL_RESUME},
    {SIGXFSZ, Reaction::IGNORE, 0},
    {SIGSEGV, Reaction::DIE, 0},
    {SIGABRT, Reaction::DIE, 0},
    {SIGBUS, Reaction::DIE, 0},
    {SIGFPE, Reaction::DIE, 0},
    {SIGILL, Reaction::DIE, 0},
    {SIGQUIT, Reaction::DIE, 0},
    {SIGTRAP, Reaction::DIE, 0},
    {SIGSYS, Reaction::DIE, 0},
    {SIGUSR1, Reaction::DIE, 0},
    {SIGUSR2, Reaction::DIE, 0},
    {SIGALRM, Reaction::DIE, 0},
    {SIGVTALRM, Reaction::DIE, 0},
    {SIGPROF, Reaction::DIE, 0},
    {SIGPIPE, Reaction::DIE, 0},
    {SIGIO, Reaction::DIE, 0},
    {SIGSTKFLT, Reaction::DIE, 0},
};

void note(int sig) {
    const int saved_errno = errno;
    for (const Disposition& d : TABLE)
        if (d.sig == sig) pending.fetch_or(d.event);
    const char byte = 0;
    [[maybe_unused]] ssize_t n = write(wake[1], &byte, 1);
    errno = saved_errno;
}

// Runs once (SA_RESETHAND); raising again with the default action in place
// ends the process as the signal would have. The reset is written without
// waiting: a terminal that stopped reading must not keep the process alive.
void fatal(int sig) {
    const int flags = fcntl(crash_fd, F_GETFL);
    if (flags >= 0) fcntl(crash_fd, F_SETFL, flags | O_NONBLOCK);
    restore_display(crash_fd);
    if (flags >= 0) fcntl(crash_fd, F_SETFL, flags);
    restore_modes(false, true);
    std::raise(sig);
}

// The crash handler's own stack: a stack overflow leaves none to run on.
bool own_crash_stack() {
    alignas(16) static char crash_stack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = crash_stack;
    ss.ss_size = sizeof crash_stack;
    return sigaltstack(&ss, nullptr) == 0;
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, nullptr);
}

bool open_wake_pipe() {
    if (wake[0] >= 0) return true;
    if (pipe(wake) != 0) return false;
    for (int fd : wake) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return true;
}

void apply(const Disposition& d) {
    switch (d.reaction) {
        case Reaction::EVENT: install(d.sig, note, (d.event & SIGNAL_QUIT) ? 0 : SA_RESTART); break;
        case Reaction::DIE: install(d.sig, fatal, SA_RESETHAND | SA_NODEFER | SA_ONSTACK); break;
        case Reaction::IGNORE: install(d.sig, SIG_IGN, 0); break;
    }
}

}  // namespace

bool install_signals(int out_fd) {
    crash_fd = out_fd;
    if (!open_wake_pipe() || !own_crash_stack()) return false;
    for (const Disposition& d : TABLE) apply(d);
    // The real-time signals end the process by default too.
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) apply({sig, Reaction::DIE, 0});
    return true;
}

void remove_signals() {
    for (const Disposition& d : TABLE) install(d.sig, SIG_DFL, 0);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install(sig, SIG_DFL, 0);
}

int signal_fd() { return wake[0]; }

void drain_signal_fd() {
    char drain[64];
    while (read(wake[0], drain, sizeof drain) > 0) {
    }
}

// The pipe only wakes the wait; what came is kept in pending.
unsigned take_signals() { return pending.exchange(0); }

unsigned peek_signals() { return pending.load(); }

void stop_self() {
    install(SIGTSTP, SIG_DFL, 0);
    std::raise(SIGTSTP);
    install(SIGTSTP, note, SA_RESTART);
}

}  // namespace shell::term
