// The exit status of a run on a terminal: 0 after a save, 1 after a failed
// one. The run is this test's own code in a child process on a
// pseudo-terminal; where the failed save's message would stand its five
// seconds, a quit signal cuts it short (the status is the same), and one
// test waits the whole time.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/program.h"
#include "shell/settings/file_store.h"
#include "shell/terminal/run_on_terminal.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char FAILED_SAVE[] = "sich nicht speichern";
// The child's status where the file was refused before the run.
constexpr int REFUSED = 99;

// The program in a child on a fresh pseudo-terminal, its controlling
// terminal, saving to file; the test plays the user on the other side.
class PtyRun {
public:
    explicit PtyRun(const std::string& file) {
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        int slave = -1;
        if (openpty(&master_, &slave, nullptr, nullptr, &ws) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(master_);
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
            if (slave > 2) close(slave);
            // The Linux console: no question the program would wait for.
            setenv("TERM", "linux", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            shell::FileStore store;
            if (!store.open(shell::the_program().settings, file.c_str(), shell::FileUse::SCREEN))
                _exit(REFUSED);
            _exit(shell::term::run_on_terminal(shell::the_program(), store));
        }
        close(slave);
    }
    ~PtyRun() {
        if (child_ > 0 && !ended_) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    bool started() const { return child_ > 0; }
    void type(const char* keys) const {
        [[maybe_unused]] ssize_t n = write(master_, keys, std::strlen(keys));
    }
    // Reads the screen until text appears; false after the timeout.
    bool await(const char* text, std::chrono::seconds timeout = std::chrono::seconds(10)) {
        const auto end = Clock::now() + timeout;
        while (shown_.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0) return false;
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) return false;
            shown_.append(buf, static_cast<std::size_t>(n));
        }
        return true;
    }
    // The exit status, reading on meanwhile so the program never waits for
    // the terminal; -1 where it ended otherwise.
    int status() {
        int st = 0;
        while (waitpid(child_, &st, WNOHANG) == 0) {
            char buf[4096];
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 20) > 0 && read(master_, buf, sizeof buf) <= 0) usleep(20000);
        }
        ended_ = true;
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    pid_t pid() const { return child_; }

private:
    int master_ = -1;
    pid_t child_ = -1;
    bool ended_ = false;
    std::string shown_;
};

class ExitStatus : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/exit_status_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// A file in a folder that goes once the run has started: the save cannot
// make its file, even as root.
std::string in_doomed_folder(const fs::path& dir) {
    fs::create_directory(dir / "doomed");
    return (dir / "doomed" / "design.rem").string();
}

TEST_F(ExitStatus, ZeroAfterTheSave) {
    PtyRun run((dir_ / "design.rem").string());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.await("Programm verlassen")) << "the intro screen";
    run.type("\x1b");
    EXPECT_EQ(run.status(), 0);
    EXPECT_TRUE(fs::exists(dir_ / "design.rem"));
}

TEST_F(ExitStatus, OneAfterAFailedSave) {
    PtyRun run(in_doomed_folder(dir_));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.await("Programm verlassen")) << "the intro screen";
    fs::remove_all(dir_ / "doomed");
    run.type("\x1b");
    ASSERT_TRUE(run.await(FAILED_SAVE));
    kill(run.pid(), SIGTERM);  // the message need not stand its time here
    EXPECT_EQ(run.status(), 1);
}

// The whole way, as the user sees it: the message stands five seconds.
TEST_F(ExitStatus, OneAfterTheFailedSavesMessageStoodItsTime) {
    PtyRun run(in_doomed_folder(dir_));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.await("Programm verlassen")) << "the intro screen";
    fs::remove_all(dir_ / "doomed");
    run.type("\x1b");
    ASSERT_TRUE(run.await(FAILED_SAVE));
    const auto shown = Clock::now();
    EXPECT_EQ(run.status(), 1);
    EXPECT_GE(Clock::now() - shown, std::chrono::milliseconds(4900));
}

}  // namespace
