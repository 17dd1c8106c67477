// The terminal host in this process, on a pseudo-terminal pair: the signals
// it takes over, the modes it sets and gives back, keys read while the
// screen is flushed, and output that waits for a terminal that does not read.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "shell/console/console.h"
#include "shell/console/keys.h"
#include "shell/terminal/host.h"
#include "shell/terminal/signals.h"

namespace {

using shell::term::TerminalHost;
using namespace std::chrono_literals;

// A fresh pseudo-terminal of 80 x 25 in cooked mode; the host gets its
// terminal side, the test plays the terminal on the other.
class Pty : public ::testing::Test {
protected:
    void SetUp() override {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0) << std::strerror(errno);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        ASSERT_EQ(tcgetattr(slave, &cooked), 0);
        shell::reset_console();
    }
    void TearDown() override {
        close(master);
        close(slave);
        shell::reset_console();
    }

    TerminalHost make_host() const {
        return TerminalHost({shell::term::ColourMode{}, true}, true, {slave, slave, 2});
    }
    termios modes() const {
        termios t{};
        tcgetattr(slave, &t);
        return t;
    }
    // What the host wrote so far, waiting up to wait for the first byte.
    std::string output(std::chrono::milliseconds wait = 200ms) const {
        std::string out;
        pollfd fd{master, POLLIN, 0};
        for (int timeout = static_cast<int>(wait.count()); poll(&fd, 1, timeout) > 0;
             timeout = 20) {
            char buf[4096];
            const ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }
    void type(const std::string& keys) const {
        ASSERT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    int master = -1, slave = -1;
    termios cooked{};
};

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// What each signal that would end or stop the program does while it runs,
// written down apart from the host's own table.
enum class Reaction { EVENT, IGNORE, DIE };
struct SignalCase {
    const char* name;
    int sig;
    Reaction reaction;
    unsigned event;
};

std::ostream& operator<<(std::ostream& os, const SignalCase& c) { return os << "SIG" << c.name; }

using namespace shell::term;
// clang-format off
const SignalCase SIGNALS[] = {
    {"INT",    SIGINT,    Reaction::EVENT,  SIGNAL_QUIT},
    {"TERM",   SIGTERM,   Reaction::EVENT,  SIGNAL_QUIT},
    {"HUP",    SIGHUP,    Reaction::EVENT,  SIGNAL_HANGUP | SIGNAL_QUIT},
    {"XCPU",   SIGXCPU,   Reaction::EVENT,  SIGNAL_QUIT},
    {"PWR",    SIGPWR,    Reaction::EVENT,  SIGNAL_QUIT},
    {"WINCH",  SIGWINCH,  Reaction::EVENT,  SIGNAL_RESIZE},
    {"TSTP",   SIGTSTP,   Reaction::EVENT,  SIGNAL_STOP},
    {"CONT",   SIGCONT,   Reaction::EVENT,  SIGNAL_RESUME},
    {"XFSZ",   SIGXFSZ,   Reaction::IGNORE, 0},
    {"SEGV",   SIGSEGV,   Reaction::DIE,    0},
    {"ABRT",   SIGABRT,   Reaction::DIE,    0},
    {"BUS",    SIGBUS,    Reaction::DIE,    0},
    {"FPE",    SIGFPE,    Reaction::DIE,    0},
    {"ILL",    SIGILL,    Reaction::DIE,    0},
    {"QUIT",   SIGQUIT,   Reaction::DIE,    0},
    {"TRAP",   SIGTRAP,   Reaction::DIE,    0},
    {"SYS",    SIGSYS,    Reaction::DIE,    0},
    {"USR1",   SIGUSR1,   Reaction::DIE,    0},
    {"USR2",   SIGUSR2,   Reaction::DIE,    0},
    {"ALRM",   SIGALRM,   Reaction::DIE,    0},
    {"VTALRM", SIGVTALRM, Reaction::DIE,    0},
    {"PROF",   SIGPROF,   Reaction::DIE,    0},
    {"PIPE",   SIGPIPE,   Reaction::DIE,    0},
    {"IO",     SIGIO,     Reaction::DIE,    0},
    {"STKFLT", SIGSTKFLT, Reaction::DIE,    0},
    {"RTMIN",  SIGRTMIN,  Reaction::DIE,    0},
    {"RTMAX",  SIGRTMAX,  Reaction::DIE,    0},
};
// clang-format on

class Signals : public Pty, public ::testing::WithParamInterface<SignalCase> {};
class FatalSignals : public Signals {};

std::vector<SignalCase> fatal_signals() {
    std::vector<SignalCase> out;
    for (const SignalCase& c : SIGNALS)
        if (c.reaction == Reaction::DIE) out.push_back(c);
    return out;
}

void (*handler_of(int sig))(int) {
    struct sigaction sa {};
    sigaction(sig, nullptr, &sa);
    return sa.sa_handler;
}

TEST_P(Signals, TakenOverWhileRunningAndGivenBack) {
    const SignalCase& c = GetParam();
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    const auto handler = handler_of(c.sig);
    if (c.reaction == Reaction::IGNORE)
        EXPECT_EQ(handler, SIG_IGN);
    else
        EXPECT_NE(handler, SIG_DFL) << "the signal keeps its default action";
    if (c.reaction == Reaction::EVENT && handler != SIG_DFL) {
        take_signals();
        raise(c.sig);
        EXPECT_EQ(take_signals(), c.event);
        pollfd fd{signal_fd(), POLLIN, 0};
        EXPECT_EQ(poll(&fd, 1, 0), 1) << "the wait is not woken";
        drain_signal_fd();
    }
    host.finish();
    EXPECT_EQ(handler_of(c.sig), SIG_DFL);
}

// A signal that ends the program gives the terminal back first, then ends
// it as the signal would have.
TEST_P(FatalSignals, GiveTheTerminalBackAndEndTheProcess) {
    const SignalCase& c = GetParam();
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit no_core{0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        prctl(PR_SET_DUMPABLE, 0);
        TerminalHost host = make_host();
        if (host.start() != StartFailure::NONE) _exit(2);
        raise(c.sig);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.sig);
    EXPECT_TRUE(same_modes(modes(), cooked));
    EXPECT_NE(output().find("\x1b[?25h"), std::string::npos) << "no cursor shown";
}

const auto SIGNAL_NAME = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Cases, Signals, ::testing::ValuesIn(SIGNALS), SIGNAL_NAME);
INSTANTIATE_TEST_SUITE_P(Cases, FatalSignals, ::testing::ValuesIn(fatal_signals()), SIGNAL_NAME);

class Host : public Pty {};

TEST_F(Host, RawWhileRunningAndTheModesGivenBack) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    const termios raw = modes();
    EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON | ISTRIP), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(raw.c_cc[VMIN], 1);
    EXPECT_EQ(raw.c_cc[VTIME], 0);
    host.finish();
    EXPECT_TRUE(same_modes(modes(), cooked));
}

// Keys typed ahead and not read are thrown away at the end, not left for
// the shell.
TEST_F(Host, KeysTypedAheadAreDropped) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    type("abc");
    std::this_thread::sleep_for(20ms);
    host.finish();
    int waiting = -1;
    ioctl(slave, FIONREAD, &waiting);
    EXPECT_EQ(waiting, 0);
}

// The screen goes out when the host is about to wait, then the keys come
// decoded, a cursor key as its scan code.
TEST_F(Host, FlushesBeforeWaitingAndDecodesTheKeys) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    output(0ms);
    cprintf("Hallo Terminal");
    type("b\x1b[A");
    shell::Key k{};
    ASSERT_TRUE(host.read_key(k));
    EXPECT_EQ(k.code, 'b');
    EXPECT_NE(output().find("Hallo Terminal"), std::string::npos);
    ASSERT_TRUE(host.read_key(k));
    EXPECT_EQ(k.code, 0);
    EXPECT_EQ(k.scan, shell::scan::UP);
    // Nothing changed: a second wait sends nothing.
    type("x");
    ASSERT_TRUE(host.read_key(k));
    EXPECT_EQ(output(50ms), "");
    host.finish();
}

// The terminal closed or hung up: the read ends like ESC.
TEST_F(Host, AClosedTerminalEndsTheKeys) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    close(master);
    master = -1;
    shell::Key k{};
    EXPECT_FALSE(host.read_key(k));
    host.finish();
}

TEST_F(Host, AHangupEndsTheKeys) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    raise(SIGHUP);
    shell::Key k{};
    EXPECT_FALSE(host.read_key(k));
    host.finish();
}

// Fills the terminal's output buffer: the terminal has stopped reading.
// The pair moves bytes on to its other side a while after a write, so it
// is full once a pause has made no room.
void fill(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const std::vector<char> block(4096, 'x');
    for (bool wrote = true; wrote; std::this_thread::sleep_for(10ms)) {
        wrote = false;
        while (write(fd, block.data(), block.size()) > 0 || write(fd, block.data(), 1) > 0)
            wrote = true;
    }
    fcntl(fd, F_SETFL, flags);
}

// Once the program is to end, a terminal that does not read holds the last
// screen at most half a second.
TEST_F(Host, EndingWaitsBrieflyForATerminalThatDoesNotRead) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    raise(SIGTERM);
    shell::Key k{};
    ASSERT_FALSE(host.read_key(k));
    fill(slave);
    cprintf("Letzter Bildschirm");
    const auto start = std::chrono::steady_clock::now();
    host.finish();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, 400ms);
    EXPECT_LT(took, 3s);
}

// A stop request cuts short a write that waits for the terminal; then the
// same half second applies.
TEST_F(Host, AStopRequestCutsAWaitingWriteShort) {
    TerminalHost host = make_host();
    ASSERT_EQ(host.start(), StartFailure::NONE);
    fill(slave);
    cprintf("Ein Bildschirm");
    const pthread_t self = pthread_self();
    std::thread stopper([self] {
        std::this_thread::sleep_for(100ms);
        pthread_kill(self, SIGTERM);
    });
    type("q");
    shell::Key k{};
    const auto start = std::chrono::steady_clock::now();
    host.read_key(k);  // flushes first, into the full buffer
    host.finish();
    const auto took = std::chrono::steady_clock::now() - start;
    stopper.join();
    EXPECT_LT(took, 3s);
    EXPECT_TRUE(same_modes(modes(), cooked));
}

}  // namespace
