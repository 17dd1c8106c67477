// vardek on a pseudo-terminal that answers the start-up questions late or
// split, as over a slow line: nothing the terminal sent is taken for keys,
// and nothing is left in the terminal's input for the shell after the end.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "bench/pty.h"
#include "tests/support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

constexpr int QUIET_MS = 20;
const std::string ANSWER = "\x1b[?2026;2$y\x1b[?64;1;2;6;9;15;18;21;22c";

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program started on a fresh terminal, behind it whatever the terminal
// still holds for the shell, read for 300 ms into "left".
struct OnPty {
    ScratchDir box{"vardek", ScratchDir::ASIDE, VARDEK};
    bench::Session s{{"/bin/sh", "-c", "./vardek; stty raw -echo min 0 time 3; cat >left"},
                     box.path().string(),
                     ""};
    OnPty() { s.burst(5000, QUIET_MS); }
    void end() { EXPECT_TRUE(s.finish(5000)) << "the program did not end"; }
    std::string left() const { return file(box.path() / "left"); }
    std::string rem() const { return file(box.rem_file()); }
};

// What ESC alone saves on the schematic screen, to compare with.
std::string plain_esc_rem() {
    OnPty r;
    r.s.send(ANSWER);
    r.s.burst(QUIET_MS, QUIET_MS);
    r.s.send(" ");
    r.s.burst(300, QUIET_MS);
    r.s.send("\x1b");
    r.end();
    return r.rem();
}

// 150 ms: within the wait of the ESC; 400 ms: after it, while the end
// waits for the answer.
TEST(AnswersOnAPty, AnswerComingAfterEscIsNotLeftBehind) {
    for (int late_ms : {150, 400}) {
        OnPty r;
        r.s.send("\x1b");
        sleep_ms(late_ms);
        r.s.send(ANSWER);
        r.end();
        EXPECT_EQ(r.left(), "") << late_ms << " ms after ESC";
        EXPECT_FALSE(r.rem().empty()) << "ESC did not end the program the ordinary way";
    }
}

// Split 60 ms after its ESC, or within its numbers: the program goes on,
// and ESC then saves the values it had.
TEST(AnswersOnAPty, SplitAnswerIsNoKey) {
    const std::string want = plain_esc_rem();
    for (std::size_t cut : {std::size_t{1}, ANSWER.find("64;") + 3}) {
        OnPty r;
        r.s.send(" ");
        r.s.burst(300, QUIET_MS);
        r.s.send(ANSWER.substr(0, cut));
        sleep_ms(60);
        r.s.send(ANSWER.substr(cut));
        const bench::Burst after = r.s.burst(300, QUIET_MS);
        EXPECT_FALSE(after.hung_up) << "ended by an answer split at " << cut;
        EXPECT_EQ(after.bytes, "") << "an answer split at " << cut << " changed the screen";
        r.s.send("\x1b");
        r.end();
        EXPECT_EQ(r.rem(), want) << "values changed by an answer split at " << cut;
        EXPECT_EQ(r.left(), "");
    }
}

}  // namespace
