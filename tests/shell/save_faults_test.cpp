// Saving under faults: whatever goes wrong, the last good file stays whole.
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/settings.h"
#include "shell/settings_io.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> image(char fill, std::size_t size = 201) {
    return std::vector<std::uint8_t>(size, static_cast<std::uint8_t>(fill));
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveFaults : public ::testing::Test {
protected:
    fs::path dir;
    fs::path file;
    void SetUp() override {
        char tmpl[] = "/tmp/save_faults.XXXXXX";
        dir = mkdtemp(tmpl);
        file = dir / "vardek.rem";
        const auto old = image('A');
        ASSERT_TRUE(shell::write_settings_file(file.c_str(), old.data(), old.size()));
    }
    void TearDown() override {
        umount2((dir / "small").c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }
    bool old_file_whole() const { return read(file) == std::string(201, 'A'); }
    bool no_leftovers(const fs::path& d) const {
        for (const auto& e : fs::directory_iterator(d))
            if (e.path().extension() == ".tmp") return false;
        return true;
    }
};

// Runs f in a child process and returns its exit status (-1 on a signal).
template <class F>
int in_child(F f) {
    pid_t pid = fork();
    if (pid == 0) _exit(f());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveFaults, FullDiskLeavesThePreviousFileWhole) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    fs::create_directories(dir / "small");
    if (mount("tmpfs", (dir / "small").c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "no tmpfs mount here";
    file = dir / "small" / "vardek.rem";
    const auto old = image('A');
    ASSERT_TRUE(shell::write_settings_file(file.c_str(), old.data(), old.size()));
    // Fill what is left of the file system.
    {
        std::ofstream filler(dir / "small" / "filler", std::ios::binary);
        const std::string block(512, 'x');
        for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }
    const auto next = image('B', 8192);
    EXPECT_FALSE(shell::write_settings_file(file.c_str(), next.data(), next.size()));
    EXPECT_TRUE(old_file_whole());
    EXPECT_TRUE(no_leftovers(dir / "small"));
}

TEST_F(SaveFaults, UnwritableDirectoryFailsAndKeepsTheFile) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int status = in_child([&] {
        // Root may write anywhere: drop to an ordinary user first.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
        const auto next = image('B');
        return shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 1 : 0;
    });
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(old_file_whole());
}

TEST_F(SaveFaults, ReadOnlyFileInAWritableDirectoryIsNotReplaced) {
    const int status = in_child([&] {
        if (geteuid() == 0) {
            if (chown(dir.c_str(), 65534, 65534) != 0) return 2;
            if (setgid(65534) != 0 || setuid(65534) != 0) return 2;
        }
        const auto next = image('B');
        return shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(old_file_whole());
}

// Stops the saving child at the rename that would publish the new file, and
// kills it there: the file under the settings name is still the old one.
TEST_F(SaveFaults, CrashBetweenWriteAndRenameLeavesTheOldFile) {
    pid_t pid = fork();
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        const auto next = image('B');
        _exit(shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool killed_at_rename = false;
    for (int i = 0; i < 100000; ++i) {
        ASSERT_EQ(ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr), 0);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status)) break;
        if (!(WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80))) continue;
        user_regs_struct regs;
        ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
        const long nr = static_cast<long>(regs.orig_rax);
        if (nr == SYS_rename || nr == SYS_renameat || nr == SYS_renameat2) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            killed_at_rename = true;
            break;
        }
    }
    ASSERT_TRUE(killed_at_rename);
    EXPECT_TRUE(old_file_whole());
}

TEST_F(SaveFaults, TwoInstancesSavingAtOnceLeaveOneWholeFile) {
    std::vector<pid_t> children;
    for (char fill : {'B', 'C'}) {
        pid_t pid = fork();
        if (pid == 0) {
            const auto next = image(fill);
            for (int i = 0; i < 200; ++i)
                if (!shell::write_settings_file(file.c_str(), next.data(), next.size())) _exit(1);
            _exit(0);
        }
        children.push_back(pid);
    }
    for (int i = 0; i < 50; ++i) {
        const std::string now = read(file);
        ASSERT_TRUE(now == std::string(201, 'A') || now == std::string(201, 'B') ||
                    now == std::string(201, 'C'))
            << "a mixed or partial file";
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string last = read(file);
    EXPECT_TRUE(last == std::string(201, 'B') || last == std::string(201, 'C'));
    EXPECT_TRUE(no_leftovers(dir));
}

}  // namespace
