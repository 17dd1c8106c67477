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

struct Event {
    int sig;
    unsigned event;
};

constexpr Event EVENTS[] = {
    {SIGINT, SIGNAL_QUIT},     {SIGTERM, SIGNAL_QUIT},  {SIGHUP, SIGNAL_HANGUP | SIGNAL_QUIT},
    {SIGWINCH, SIGNAL_RESIZE}, {SIGTSTP, SIGNAL_STOP}, {SIGCONT, SIGNAL_RESUME},
};
// Signals that end the process at once: the terminal is given back first.
constexpr int FATAL[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};

void note(int sig) {
    const int saved_errno = errno;
    for (const Event& e : EVENTS)
        if (e.sig == sig) pending.fetch_or(e.event);
    const char byte = 0;
    [[maybe_unused]] ssize_t n = write(wake[1], &byte, 1);
    errno = saved_errno;
}

// Runs once (SA_RESETHAND); raising again with the default action in place
// ends the process as the signal would have.
void fatal(int sig) {
    restore_display(crash_fd);
    restore_modes(false);
    std::raise(sig);
}

void handle(int sig, void (*handler)(int), int flags) {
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

}  // namespace

bool install_signals(int out_fd) {
    crash_fd = out_fd;
    if (!open_wake_pipe()) return false;
    for (const Event& e : EVENTS) handle(e.sig, note, SA_RESTART);
    for (int sig : FATAL) handle(sig, fatal, SA_RESETHAND | SA_NODEFER);
    return true;
}

void remove_signals() {
    for (const Event& e : EVENTS) handle(e.sig, SIG_DFL, 0);
    for (int sig : FATAL) handle(sig, SIG_DFL, 0);
}

int signal_fd() { return wake[0]; }

void drain_signal_fd() {
    char drain[64];
    while (read(wake[0], drain, sizeof drain) > 0) {
    }
}

// The pipe only wakes the wait; what came is kept in pending.
unsigned take_signals() { return pending.exchange(0); }

void stop_self() {
    handle(SIGTSTP, SIG_DFL, 0);
    std::raise(SIGTSTP);
    handle(SIGTSTP, note, SA_RESTART);
}

}  // namespace shell::term
