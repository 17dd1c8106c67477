// A crash gives the terminal back even where it has no stack left: the
// handler runs on a stack of its own.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "shell/terminal/ansi.h"
#include "shell/terminal/modes.h"
#include "shell/terminal/signals.h"

namespace {

// Deeper and deeper until the stack runs out; not a tail call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winfinite-recursion"
int deeper(int n) {
    volatile char frame[512];
    frame[n % sizeof frame] = static_cast<char>(n);
    return deeper(n + 1) + frame[(n + 1) % sizeof frame];
}
#pragma GCC diagnostic pop

TEST(Crash, AStackOverflowStillRestoresTheTerminalAndItsModes) {
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        using namespace shell::term;
        const rlimit small{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_STACK, &small) != 0 || !save_modes(0) || !raw_modes() ||
            !install_signals(1))
            _exit(2);
        note_display_modes(true, true);  // as the host notes them in xterm
        _exit(deeper(0));
    }
    std::string out;
    char buf[256];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    termios after{};
    const bool modes = tcgetattr(master, &after) == 0;
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;
    EXPECT_NE(out.find(shell::term::ALT_SENDS_ESC_RESTORE), std::string::npos)
        << "xterm's Alt modes left set";
    ASSERT_TRUE(modes);
    EXPECT_TRUE(after.c_lflag & ICANON) << "the terminal left raw";
    EXPECT_TRUE(after.c_lflag & ECHO) << "the terminal left raw";
}

}  // namespace
