// vardek on a pseudo-terminal, as over a slow line. In the C locale it asks
// where the cursor stands: the answer, late or split, is no key, does not
// end the program and is not left for the shell. Elsewhere it asks nothing,
// as strace shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/pty.h"
#include "tests/support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

constexpr int QUIET_MS = 20;
// Where the probe left the cursor in a terminal that does not take UTF-8:
// the screen stays as drawn.
const std::string ANSWER = "\x1b[1;3R";
const std::string ASK_CURSOR = "\x1b[6n";
const std::vector<std::string> C_LOCALE = {"LANG=C", "LC_ALL=C"};

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program started on a fresh terminal, behind it whatever the terminal
// still holds for the shell, read for 300 ms into "left".
struct OnPty {
    explicit OnPty(const std::vector<std::string>& env = C_LOCALE) : s(argv(), dir(), "", env) {
        first = s.burst(5000, QUIET_MS).bytes;
    }
    ScratchDir box{"vardek", ScratchDir::ASIDE, VARDEK};
    bench::Session s;
    std::string first;  // the first frame, the question with it

    void end() { EXPECT_TRUE(s.finish(5000)) << "the program did not end"; }
    std::string left() const { return file(box.path() / "left"); }
    std::string rem() const { return file(box.rem_file()); }

private:
    static std::vector<std::string> argv() {
        return {"/bin/sh", "-c", "./vardek; stty raw -echo min 0 time 3; cat >left"};
    }
    std::string dir() const { return box.path().string(); }
};

// What ESC saves on the intro screen, the answer given at once.
std::string plain_esc_rem() {
    OnPty r;
    r.s.send(ANSWER);
    r.s.burst(QUIET_MS, QUIET_MS);
    r.s.send("\x1b");
    r.end();
    return r.rem();
}

// Split after its ESC, after ESC [, in its numbers and before its final
// byte, the rest 300 ms later: the intro screen stands (any key would draw
// it again, ESC end the program), and ESC then saves the values it had.
TEST(AnswersOnAPty, SplitAnswerIsNoKey) {
    const std::string want = plain_esc_rem();
    for (std::size_t cut : {1, 2, 3, 5}) {
        OnPty r;
        ASSERT_NE(r.first.find(ASK_CURSOR), std::string::npos) << "the C locale asks nothing";
        sleep_ms(100);
        r.s.send(ANSWER.substr(0, cut));
        sleep_ms(300);
        r.s.send(ANSWER.substr(cut));
        const bench::Burst after = r.s.burst(300, QUIET_MS);
        EXPECT_FALSE(after.hung_up) << "ended by an answer split at " << cut;
        EXPECT_EQ(after.bytes, "") << "an answer split at " << cut << " was taken for a key";
        r.s.send("\x1b");
        r.end();
        EXPECT_EQ(r.rem(), want) << "values changed by an answer split at " << cut;
        EXPECT_EQ(r.left(), "") << "left for the shell, split at " << cut;
    }
}

// A line of 600 ms each way: ESC typed as the program starts arrives 600 ms
// later, the answer (whole, or split after its ESC) 600 ms after that. The
// program ends once the answer is in, the ordinary way, and nothing of it
// reaches the shell (whose reading takes 300 ms more).
TEST(AnswersOnAPty, LateAnswerAfterAnEarlyEsc) {
    constexpr int ONE_WAY_MS = 600, SHELL_MS = 300;
    for (std::size_t cut : {ANSWER.size(), std::size_t{1}}) {
        OnPty r;
        sleep_ms(ONE_WAY_MS);
        r.s.send("\x1b");
        const double esc = r.s.sent_ms();
        sleep_ms(ONE_WAY_MS);
        r.s.send(ANSWER.substr(0, cut));
        sleep_ms(100);
        if (cut < ANSWER.size()) r.s.send(ANSWER.substr(cut));
        r.end();
        const double took = r.s.exited_ms() - esc;
        EXPECT_GE(took, ONE_WAY_MS) << "ended before the answer came, split at " << cut;
        EXPECT_LT(took, ONE_WAY_MS + 100 + SHELL_MS + 250) << "split at " << cut;
        EXPECT_EQ(r.left(), "") << "split at " << cut;
        EXPECT_FALSE(r.rem().empty()) << "ESC did not end the program the ordinary way";
    }
}

// The environments of the table of known terminals, traced: where the
// locale names a character set nothing is asked and ESC ends the program
// without waiting; in the C locale the cursor probe alone.
struct Traced {
    const char* name;
    std::vector<std::string> env;
    bool asks;
};

const std::vector<Traced>& traced() {
    // clang-format off
    static const std::vector<Traced> table = {
        {"xterm alone, as over ssh", {"TERM=xterm"}, false},
        {"xterm",                    {"TERM=xterm-256color", "XTERM_VERSION=XTerm(379)"}, false},
        {"tmux",                     {"TERM=tmux-256color", "TMUX=/tmp/tmux-0/default,1,0"}, false},
        {"GNU screen",               {"TERM=screen", "STY=1.pts-0.host"}, false},
        {"st",                       {"TERM=st-256color"}, false},
        {"kitty",                    {"TERM=xterm-kitty"}, false},
        {"mlterm",                   {"TERM=mlterm", "MLTERM=3.9.3"}, false},
        {"the Linux console",        {"TERM=linux"}, false},
        {"vt100",                    {"TERM=vt100"}, false},
        {"TERM unset",               {"TERM"}, false},
        {"the C locale",             {"TERM=xterm", "LANG=C", "LC_ALL=C"}, true},
    };
    // clang-format on
    return table;
}

// strace's rendering of the bytes of every question the programs ever had.
constexpr const char* QUESTIONS[] = {"\\33[6n", "\\33[c", "\\33[?2026$p", "\\33[>"};

TEST(AnswersOnAPty, NothingAskedWhereTheEnvironmentTells) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace missing";
    for (const Traced& t : traced()) {
        ScratchDir box{"vardek", ScratchDir::ASIDE, VARDEK};
        const std::string trace = (box.path() / "trace").string();
        bench::Session s(
            {"strace", "-qq", "-e", "trace=write", "-s", "65536", "-o", trace, "./vardek"},
            box.path().string(), "", t.env);
        s.burst(5000, QUIET_MS);
        s.send("\x1b");
        EXPECT_TRUE(s.finish(5000)) << t.name;
        const std::string written = file(trace);
        ASSERT_NE(written.find("write(1"), std::string::npos) << t.name << ": nothing traced";
        bool asked = false;
        for (const char* q : QUESTIONS)
            if (written.find(q) != std::string::npos) {
                asked = true;
                EXPECT_TRUE(t.asks && std::string(q) == "\\33[6n") << t.name << " asks " << q;
            }
        EXPECT_EQ(asked, t.asks) << t.name;
    }
}

}  // namespace
