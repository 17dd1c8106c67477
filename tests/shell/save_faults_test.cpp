// Saving under faults: whatever goes wrong, the last good file stays whole.
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "shell/settings/settings.h"
#include "shell/settings/file.h"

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
    // The folder holds the settings file and nothing else.
    bool only_the_file() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        return names == std::vector<std::string>{file.filename()};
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

// Neither the directory nor the file may be written: nothing to do but fail.
TEST_F(SaveFaults, UnwritableDirectoryFailsAndKeepsTheFile) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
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
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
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

// What a traced save meets at the first system call of a set.
enum class AtCall {
    KILL,  // killed on entry
    FAIL,  // the call is skipped and fails with EIO
};

constexpr int KILLED = -1, NOT_REACHED = -2;

// Runs a save of fill in a child traced by this process and acts at the
// first system call of the set nr (by number). Returns the save's result
// (1 saved, 0 failed), KILLED, or NOT_REACHED when the call never came.
int trace_save(const fs::path& file, char fill, std::initializer_list<long> nr, AtCall act) {
    pid_t pid = fork();
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        const auto next = image(fill);
        _exit(shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 1 : 0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return NOT_REACHED;
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool reached = false, failing = false;
    for (int i = 0; i < 100000; ++i) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr) != 0 || waitpid(pid, &status, 0) != pid)
            return NOT_REACHED;
        if (WIFEXITED(status)) return reached ? WEXITSTATUS(status) : NOT_REACHED;
        if (!(WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80))) continue;
        user_regs_struct regs;
        ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
        if (failing) {  // the exit of the skipped call: it failed
            regs.rax = static_cast<unsigned long long>(-EIO);
            ptrace(PTRACE_SETREGS, pid, nullptr, &regs);
            failing = false;
            continue;
        }
        if (reached ||
            std::find(nr.begin(), nr.end(), static_cast<long>(regs.orig_rax)) == nr.end())
            continue;
        reached = true;
        if (act == AtCall::KILL) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return KILLED;
        }
        regs.orig_rax = static_cast<unsigned long long>(-1);
        ptrace(PTRACE_SETREGS, pid, nullptr, &regs);
        failing = true;
    }
    return NOT_REACHED;
}

// Whether a save of fill was killed on entry to a call of the set nr.
bool kill_save_at(const fs::path& file, char fill, std::initializer_list<long> nr) {
    return trace_save(file, fill, nr, AtCall::KILL) == KILLED;
}

// Killed at the rename that would publish the new file, the save leaves
// the old file under the settings name.
TEST_F(SaveFaults, CrashBetweenWriteAndRenameLeavesTheOldFile) {
    ASSERT_TRUE(kill_save_at(file, 'B', {SYS_rename, SYS_renameat, SYS_renameat2}));
    EXPECT_TRUE(old_file_whole());
}

// A save whose last step fails reports the failure, keeps the old file and
// leaves no temporary file in the folder.
TEST_F(SaveFaults, FailedRenameLeavesNoTemporaryFile) {
    EXPECT_EQ(trace_save(file, 'B', {SYS_rename, SYS_renameat, SYS_renameat2}, AtCall::FAIL), 0);
    EXPECT_TRUE(old_file_whole());
    EXPECT_TRUE(only_the_file());
}

// Killed while its bytes go to the disk, a save leaves nothing that outlives
// the next one; the next one also clears what earlier programs left.
TEST_F(SaveFaults, AnInterruptedSaveLeavesNothingBehindTheNextSave) {
    ASSERT_TRUE(kill_save_at(file, 'B', {SYS_fsync, SYS_fdatasync}));
    EXPECT_TRUE(old_file_whole());
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const fs::path stale = dir / ("vardek.rem." + std::to_string(gone) + ".0.tmp");
    const fs::path running = dir / ("vardek.rem." + std::to_string(getppid()) + ".0.tmp");
    const fs::path other = dir / ("solmir.rem." + std::to_string(gone) + ".0.tmp");
    for (const fs::path& p : {stale, running, other}) std::ofstream(p) << "x";
    const auto next = image('C');
    ASSERT_TRUE(shell::write_settings_file(file.c_str(), next.data(), next.size()));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "the file of a save still running";
    EXPECT_TRUE(fs::exists(other)) << "another program's file";
    fs::remove(running);
    fs::remove(other);
    EXPECT_TRUE(no_leftovers(dir));
}

// A file that is more than its name keeps its inode: both hard links see
// the new bytes.
TEST_F(SaveFaults, SecondHardLinkKeepsSeeingTheSettings) {
    fs::create_hard_link(file, dir / "link.rem");
    const auto next = image('B');
    ASSERT_TRUE(shell::write_settings_file(file.c_str(), next.data(), next.size()));
    EXPECT_EQ(read(dir / "link.rem"), std::string(201, 'B'));
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    const auto shorter = image('C', 150);
    ASSERT_TRUE(shell::write_settings_file(file.c_str(), shorter.data(), shorter.size()));
    EXPECT_EQ(read(dir / "link.rem"), std::string(150, 'C'));
    EXPECT_TRUE(no_leftovers(dir));
}

// Saved by a user who may write it but does not own it, the file keeps its
// owner; and in a directory the user may not write, a writable file is
// still saved.
TEST_F(SaveFaults, ForeignOrUnreplaceableWritableFileIsRewrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "files of two other users need root";
    struct Case {
        const char* what;
        fs::perms dir_perms;
    } cases[] = {
        {"another owner's file in a writable directory", fs::perms::all},
        {"a writable file in a read-only directory",
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec},
    };
    for (const Case& c : cases) {
        const auto old = image('A');
        ASSERT_TRUE(shell::write_settings_file(file.c_str(), old.data(), old.size()));
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write);
        fs::permissions(dir, c.dir_perms);
        const int status = in_child([&] {
            if (setgid(65533) != 0 || setuid(65533) != 0) return 2;
            const auto next = image('B');
            return shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 0 : 1;
        });
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(read(file), std::string(201, 'B')) << c.what;
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u) << c.what;
        EXPECT_TRUE(no_leftovers(dir)) << c.what;
    }
}

// In a sticky world-writable directory, as /tmp, a link that someone else
// put there is not followed: neither read nor written through. The user's
// own link there is.
TEST_F(SaveFaults, PlantedLinkInAStickyDirectoryIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path link = shared / "vardek.rem";
    fs::create_symlink(file, link);
    ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);
    const auto next = image('B');
    std::uint8_t got[201];
    EXPECT_EQ(shell::read_settings_file(link.c_str(), got, sizeof got), -1);
    EXPECT_FALSE(shell::write_settings_file(link.c_str(), next.data(), next.size()));
    EXPECT_TRUE(old_file_whole());
    EXPECT_TRUE(fs::is_symlink(link));
    // The link of the directory's owner is followed, and the user's own.
    ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
    EXPECT_EQ(shell::read_settings_file(link.c_str(), got, sizeof got), 201);
    ASSERT_EQ(chown(shared.c_str(), 0, 0), 0);
    ASSERT_EQ(lchown(link.c_str(), 0, 0), 0);
    EXPECT_TRUE(shell::write_settings_file(link.c_str(), next.data(), next.size()));
    EXPECT_EQ(read(file), std::string(201, 'B'));
    EXPECT_TRUE(fs::is_symlink(link));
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
