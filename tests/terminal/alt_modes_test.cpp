// xterm's Alt modes 1036 and 1039 on a pseudo-terminal, played on a model
// of xterm's own handling: from either setting the user had, the program
// runs with both on and leaves the user's setting as it found it, on the
// normal way out and on the crash handler's. The bytes are read in order:
// saved before set, restored after, never reset.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "shell/console/console.h"
#include "shell/terminal/host.h"
#include "shell/terminal/modes.h"
#include "shell/terminal/signals.h"

namespace {

using shell::term::StartFailure;
using shell::term::TerminalHost;

// The two modes as xterm keeps them: set (h), reset (l), saved (s) into one
// slot each, restored (r) from it. Every sequence that touches them is
// noted in order, as its final letter.
struct XtermAltModes {
    explicit XtermAltModes(bool user_setting) : on{user_setting, user_setting} {}
    bool on[2];
    bool saved[2] = {false, false};
    bool has_saved[2] = {false, false};
    std::string events;

    void feed(std::string_view bytes) {
        for (std::size_t at = 0; (at = bytes.find("\x1b[?", at)) != std::string_view::npos;) {
            const std::size_t end = bytes.find_first_not_of("0123456789;", at + 3);
            if (end == std::string_view::npos) return;
            apply(bytes.substr(at + 3, end - at - 3), bytes[end]);
            at = end;
        }
    }

private:
    void apply(std::string_view params, char final) {
        bool touched = false;
        for (std::size_t at = 0; at <= params.size();) {
            std::size_t end = params.find(';', at);
            if (end == std::string_view::npos) end = params.size();
            const std::string_view p = params.substr(at, end - at);
            const int m = p == "1036" ? 0 : p == "1039" ? 1 : -1;
            at = end + 1;
            if (m < 0) continue;
            touched = true;
            if (final == 'h') on[m] = true;
            if (final == 'l') on[m] = false;
            if (final == 's') saved[m] = on[m], has_saved[m] = true;
            if (final == 'r' && has_saved[m]) on[m] = saved[m];
        }
        if (touched) events += final;
    }
};

enum class WayOut { FINISH, CRASH_HANDLER };

struct AltCase {
    const char* name;
    bool user_setting;
    WayOut way;
};

std::ostream& operator<<(std::ostream& os, const AltCase& c) { return os << c.name; }

const AltCase CASES[] = {
    {"reset by the user, the normal end", false, WayOut::FINISH},
    {"set by the user, the normal end", true, WayOut::FINISH},
    {"reset by the user, the crash handler", false, WayOut::CRASH_HANDLER},
    {"set by the user, the crash handler", true, WayOut::CRASH_HANDLER},
};

class AltModes : public ::testing::TestWithParam<AltCase> {
protected:
    void SetUp() override {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &ws), 0);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        shell::reset_console();
    }
    void TearDown() override {
        close(master_);
        close(slave_);
        shell::reset_console();
    }
    // What the host wrote so far.
    std::string output() const {
        std::string out;
        pollfd fd{master_, POLLIN, 0};
        while (poll(&fd, 1, 50) > 0) {
            char buf[4096];
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }
    int master_ = -1, slave_ = -1;
};

TEST_P(AltModes, OnWhileRunningAndTheUsersSettingAfter) {
    const AltCase& c = GetParam();
    XtermAltModes xterm(c.user_setting);
    // xterm as the environment judges it: Alt modes, no DECRQM to wait for.
    TerminalHost host({shell::term::ColourMode{}, true, true, false}, true, {slave_, slave_, 2});
    ASSERT_EQ(host.start(), StartFailure::NONE);
    xterm.feed(output());
    EXPECT_EQ(xterm.events, "sh") << "saved, then set";
    EXPECT_TRUE(xterm.on[0] && xterm.on[1]) << "both on while the program runs";
    if (c.way == WayOut::FINISH) {
        host.finish();
    } else {
        shell::term::restore_display(slave_);
        shell::term::restore_modes(false, true);
        shell::term::remove_signals();
    }
    xterm.feed(output());
    EXPECT_EQ(xterm.events, "shr") << "saved, set, restored, and nothing else";
    EXPECT_EQ(xterm.on[0], c.user_setting) << "1036 as the user had it";
    EXPECT_EQ(xterm.on[1], c.user_setting) << "1039 as the user had it";
}

INSTANTIATE_TEST_SUITE_P(Cases, AltModes, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Where the terminal is no xterm, neither mode is touched.
TEST(AltModesElsewhere, NeitherTouched) {
    int master = -1, slave = -1;
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    shell::reset_console();
    {
        TerminalHost host({shell::term::ColourMode{}, true, false, false}, true, {slave, slave, 2});
        ASSERT_EQ(host.start(), StartFailure::NONE);
        host.finish();
    }
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    EXPECT_EQ(out.find("1036"), std::string::npos);
    EXPECT_EQ(out.find("1039"), std::string::npos);
    close(master);
    close(slave);
    shell::reset_console();
}

}  // namespace
