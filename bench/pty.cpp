/*
 * Runs a program on a pseudo-terminal of its own, types to it and gathers its output in bursts
 * with times. The constructor forks the child; after that a caller alternates send and burst, and
 * ends with finish, which drains the output and reaps the child. The time of the last send is
 * shared state: burst and finish measure from it. With a counter library, a pipe beside the
 * terminal carries one record per counted write, which burst and finish add to the same Burst as
 * the bytes.
 */
#include "bench/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace bench {
namespace {
// Read in the child at each start, so a change reaches only sessions constructed after it.
int depth = 16;
}  // namespace

void set_colour_depth(int d) { depth = d; }

const std::vector<std::string> Session::C_LOCALE = {"LANG=C", "LC_ALL=C"};

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Session::Session(const std::vector<std::string>& argv, const std::string& cwd,
                 const std::string& counter, const std::vector<std::string>& env) {
    int pipe_fds[2] = {-1, -1};
    if (!counter.empty() && pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const std::string fd_text = std::to_string(pipe_fds[1]);

    struct winsize ws = {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    // Taken before the fork, so that times counted from the start include fork and exec.
    started_ = now_ms();
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        if (pipe_fds[0] >= 0) close(pipe_fds[0]);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        for (const char* v : {"COLORTERM", "STY", "TMUX", "XTERM_VERSION", "VTE_VERSION",
                              "TERM_PROGRAM", "WT_SESSION"})
            unsetenv(v);
        // Every other xterm has 256 colours.
        setenv("TERM", depth == 16 ? "xterm-16color" : "xterm-256color", 1);
        if (depth == 24) setenv("COLORTERM", "truecolor", 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        // Applied after the defaults, so an entry wins over them: "LC_ALL=C" replaces C.UTF-8, and
        // a name without "=" is removed.
        for (const std::string& v : env) {
            const std::size_t eq = v.find('=');
            if (eq == std::string::npos)
                unsetenv(v.c_str());
            else
                setenv(v.substr(0, eq).c_str(), v.c_str() + eq + 1, 1);
        }
        if (!counter.empty()) {
            setenv("LD_PRELOAD", counter.c_str(), 1);
            setenv("BENCH_WRITES_FD", fd_text.c_str(), 1);
        }
        execvp(args[0], args.data());
        _exit(127);
    }
    if (pipe_fds[1] >= 0) close(pipe_fds[1]);
    records_ = pipe_fds[0];
    // take_records reads until nothing is left while the program may still hold the write end; a
    // blocking read would hang there.
    if (records_ >= 0) fcntl(records_, F_SETFL, O_NONBLOCK);
}

Session::~Session() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (records_ >= 0) close(records_);
}

void Session::send(const std::string& bytes) {
    // Stamped before the write, so the terminal's own delay counts towards the answer.
    sent_ = now_ms();
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(master_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::runtime_error("write to terminal failed");
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void Session::take_records(Burst& b) {
    if (records_ < 0) return;
    char buf[4096];
    ssize_t n;
    while ((n = read(records_, buf, sizeof buf)) > 0)
        partial_.append(buf, static_cast<std::size_t>(n));
    std::size_t k = 0;
    // A read can end inside a record. Of 10 bytes, two records are counted and the last 2 bytes
    // stay in partial_ for the next call.
    for (; k + 4 <= partial_.size(); k += 4) {
        std::uint32_t record;
        std::memcpy(&record, partial_.data() + k, 4);
        ++b.writes;
        b.written += record;
    }
    partial_.erase(0, k);
}

// Waits up to wait_ms for output and adds one read of it to b, first_ms
// counted from since; false when none came in time or the terminal hung up.
bool Session::read_once(Burst& b, int wait_ms, double since) {
    pollfd p = {master_, POLLIN, 0};
    int r;
    while ((r = poll(&p, 1, wait_ms < 0 ? 0 : wait_ms)) < 0 && errno == EINTR) {
    }
    if (r == 0) return false;
    char buf[65536];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) {  // EIO: every slave descriptor is closed
        b.hung_up = true;
        return false;
    }
    if (b.bytes.empty()) b.first_ms = now_ms() - since;
    b.bytes.append(buf, static_cast<std::size_t>(n));
    return true;
}

Burst Session::burst(int first_ms, int quiet_ms) {
    Burst b;
    const double start = sent_ > 0 ? sent_ : started_;
    for (;;) {
        // The first wait runs from the key, not from this call: with first_ms 300 and a key sent
        // 40 ms ago, 260 ms remain. Once bytes are in, each further read gets a fresh quiet_ms.
        const int wait = b.bytes.empty() ? static_cast<int>(start + first_ms - now_ms()) : quiet_ms;
        if (!read_once(b, wait, start)) break;
    }
    take_records(b);
    return b;
}

bool Session::finish(int timeout_ms, Burst& rest) {
    const double deadline = now_ms() + timeout_ms;
    while (!rest.hung_up) {
        const int wait = static_cast<int>(deadline - now_ms());
        if (wait <= 0) return false;
        if (!read_once(rest, wait, sent_) && !rest.hung_up) return false;
    }
    if (waitpid(pid_, nullptr, 0) != pid_) return false;
    exited_ = now_ms();
    // The child is reaped; the destructor must not signal or wait for this pid again.
    pid_ = -1;
    take_records(rest);
    return true;
}

}  // namespace bench
