// Saving under faults: whatever goes wrong, the last good file stays whole.
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
    HOLD,  // held there until hold() returns, then let run on (killed on false)
};

constexpr int KILLED = -1, NOT_REACHED = -2;

// Runs a save of fill in a child traced by this process and acts at the
// first system call of the set nr (by number). Returns the save's result
// (1 saved, 0 failed), KILLED, or NOT_REACHED when the call never came.
int trace_save(const fs::path& file, char fill, std::initializer_list<long> nr, AtCall act,
               const std::function<bool()>& hold = nullptr) {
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
        if (act == AtCall::HOLD && hold()) continue;
        if (act != AtCall::FAIL) {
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

// Killed while its bytes go to the disk, a save leaves a temporary file
// whose lock is free: the next save removes it. What may belong to a save
// still running stays: a file whose lock is held, an empty young one (just
// made, not yet locked), another program's, and names of another form.
TEST_F(SaveFaults, TheCleanupRemovesOnlyWhatIsProvablyAbandoned) {
    ASSERT_TRUE(kill_save_at(file, 'B', {SYS_fsync, SYS_fdatasync}));
    EXPECT_TRUE(old_file_whole());
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp") left.push_back(e.path());
    ASSERT_EQ(left.size(), 1u) << "the killed save's file";
    const fs::path locked = dir / "vardek.rem.00000000000000aa.tmp";
    const fs::path young = dir / "vardek.rem.00000000000000bb.tmp";
    const fs::path other = dir / "solmir.rem.00000000000000cc.tmp";
    const fs::path old_form = dir / ("vardek.rem." + std::to_string(getpid() + 100000) + ".0.tmp");
    for (const fs::path& p : {locked, other, old_form}) std::ofstream(p) << "x";
    std::ofstream{young};
    // One pipe says the lock is held, the other ends the holder.
    int held[2], done[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(done[1]);
        const int fd = open(locked.c_str(), O_RDONLY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        char c;
        [[maybe_unused]] ssize_t n = write(held[1], "l", 1);
        n = ::read(done[0], &c, 1);  // until the test is done
        _exit(0);
    }
    close(held[1]);
    close(done[0]);
    char c;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    const auto next = image('C');
    ASSERT_TRUE(shell::write_settings_file(file.c_str(), next.data(), next.size()));
    EXPECT_FALSE(fs::exists(left[0])) << "the killed save's file";
    EXPECT_TRUE(fs::exists(locked)) << "the file of a save still running";
    EXPECT_TRUE(fs::exists(young)) << "a file just made";
    EXPECT_TRUE(fs::exists(other)) << "another program's file";
    EXPECT_TRUE(fs::exists(old_form)) << "a name of another form";
    close(done[1]);
    close(held[0]);
    waitpid(pid, nullptr, 0);
}

// The names of temporary files cannot be guessed: all the names a save of
// this process could once have used, made beforehand, do not stop it.
TEST_F(SaveFaults, PremadeTemporaryNamesDoNotStopTheSave) {
    const int status = in_child([&] {
        for (int k = 0; k < 100; ++k)
            std::ofstream(
                dir / ("vardek.rem." + std::to_string(getpid()) + "." + std::to_string(k) + ".tmp"))
                << "x";
        const auto next = image('B');
        return shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read(file), std::string(201, 'B'));
}

// A save in another PID namespace (another container, say) whose process
// id means nothing here keeps its temporary file while the save runs, and
// completes.
TEST_F(SaveFaults, ALiveSaveOfAnotherPidNamespaceKeepsItsTemporaryFile) {
    if (geteuid() != 0) GTEST_SKIP() << "a PID namespace needs root";
    int unused = 20000;
    while (unused < 32000 && (kill(unused, 0) == 0 || errno != ESRCH)) ++unused;
    int report[2], go[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t outer = fork();
    if (outer == 0) {
        if (unshare(CLONE_NEWPID) != 0) _exit(77);
        const pid_t first = fork();  // the namespace's first process
        if (first == 0) {
            // The saving process gets an id no process here has.
            if (FILE* f = std::fopen("/proc/sys/kernel/ns_last_pid", "w")) {
                std::fprintf(f, "%d", unused - 1);
                std::fclose(f);
            }
            const int saved = trace_save(file, 'N', {SYS_fsync, SYS_fdatasync}, AtCall::HOLD, [&] {
                char c = 's';
                return write(report[1], &c, 1) == 1 && ::read(go[0], &c, 1) == 1;
            });
            _exit(saved == 1 ? 0 : 1);
        }
        int status = 0;
        waitpid(first, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 3);
    }
    close(report[1]);
    char c;
    if (::read(report[0], &c, 1) != 1) {
        int status = 0;
        waitpid(outer, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no PID namespace here";
        FAIL() << "the save in the namespace never reached its fsync, status " << status;
    }
    std::vector<fs::path> live;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp") live.push_back(e.path());
    ASSERT_EQ(live.size(), 1u);
    const auto next = image('C');
    EXPECT_TRUE(shell::write_settings_file(file.c_str(), next.data(), next.size()));
    EXPECT_TRUE(fs::exists(live[0])) << "the live save's file was removed";
    ASSERT_EQ(write(go[1], "g", 1), 1);
    int status = 0;
    waitpid(outer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the save in the namespace failed";
    EXPECT_EQ(read(file), std::string(201, 'N'));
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

// Another user makes the settings name in a sticky folder a FIFO and keeps
// swapping it with a link to a file of the saving user's (root's own 0600
// file when root saves), a fresh pair for each save. No save ever writes that
// file, whoever saves: for two seconds, thousands of rounds (today's
// attackers won a few of them before every open was O_NOFOLLOW).
TEST_F(SaveFaults, ASwappedFifoAndLinkNeverLeadTheSaveElsewhere) {
    if (geteuid() != 0)
        GTEST_SKIP() << "the files of another user need root (the test makes them as root)";
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    fs::permissions(dir, fs::perms::all);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path name = shared / "vardek.rem", swap = shared / "swap";
    for (uid_t saver : {0u, 65534u}) {
        SCOPED_TRACE(saver ? "an ordinary user saves" : "root saves");
        const fs::path victim = dir / ("victim" + std::to_string(saver));
        std::ofstream(victim) << "mine";
        ASSERT_EQ(chown(victim.c_str(), saver, saver), 0);
        fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
        const auto next = image('B');
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
        int rounds = 0;
        while (std::chrono::steady_clock::now() < end && read(victim) == "mine") {
            int ready[2];
            ASSERT_EQ(pipe(ready), 0);
            const pid_t swapper = fork();
            if (swapper == 0) {
                if (setgid(65533) != 0 || setuid(65533) != 0) _exit(2);
                unlink(name.c_str());
                unlink(swap.c_str());
                if (mkfifo(name.c_str(), 0666) != 0 || symlink(victim.c_str(), swap.c_str()) != 0)
                    _exit(2);
                if (write(ready[1], "r", 1) != 1) _exit(2);
                for (;;)
                    syscall(SYS_renameat2, AT_FDCWD, name.c_str(), AT_FDCWD, swap.c_str(),
                            RENAME_EXCHANGE);
            }
            close(ready[1]);
            char c;
            const bool set = ::read(ready[0], &c, 1) == 1;
            close(ready[0]);
            if (set) {
                in_child([&] {
                    if (saver && (setgid(saver) != 0 || setuid(saver) != 0)) return 2;
                    return shell::write_settings_file(name.c_str(), next.data(), next.size()) ? 0
                                                                                              : 1;
                });
            }
            kill(swapper, SIGKILL);
            waitpid(swapper, nullptr, 0);
            ASSERT_TRUE(set) << "the FIFO and the link could not be made";
            ++rounds;
        }
        EXPECT_GT(rounds, 20) << "too few rounds to tell";
        EXPECT_EQ(read(victim), "mine") << "the user's file was written in round " << rounds;
    }
}

// A file-size limit cuts the in-place rewrite (a second hard link keeps the
// file from being replaced) short: the old bytes are written back.
TEST_F(SaveFaults, ACutInPlaceRewriteWritesTheOldBytesBack) {
    fs::create_hard_link(file, dir / "link.rem");
    for (std::size_t old_size : {201u, 120u}) {
        SCOPED_TRACE(old_size);
        const auto old = image('A', old_size);
        ASSERT_TRUE(shell::write_settings_file(file.c_str(), old.data(), old.size()));
        const int status = in_child([&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{150, 150};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
            const auto next = image('B', 201);
            return shell::write_settings_file(file.c_str(), next.data(), next.size()) ? 1 : 0;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(read(file), std::string(old_size, 'A'));
        EXPECT_EQ(fs::hard_link_count(file), 2u);
    }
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

// A signal whose handler ends the program, arriving at the write of an
// in-place rewrite (a second hard link keeps the file from being replaced)
// of an old file longer than the new one: the file is whole, the new bytes
// and nothing behind them. strace delivers the signal at the write's end.
// The save itself runs in this program started again under strace, in the
// test below that only runs there.
constexpr char SIGNALLED_SAVE[] = "SIGNALLED_SAVE_FILE";

TEST(SignalledSave, Child) {
    const char* path = std::getenv(SIGNALLED_SAVE);
    if (!path) GTEST_SKIP() << "runs only under strace, started by SaveFaults";
    for (int sig : {SIGUSR1, SIGALRM, SIGPIPE, SIGTERM}) signal(sig, [](int) { _exit(0); });
    const auto next = image('B', 201);
    _exit(shell::write_settings_file(path, next.data(), next.size()) ? 0 : 1);
}

TEST_F(SaveFaults, ASignalAtTheWriteOfAnInPlaceRewriteLeavesTheFileWhole) {
    if (system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
    fs::create_hard_link(file, dir / "link.rem");
    for (const char* sig : {"SIGUSR1", "SIGALRM", "SIGPIPE", "SIGTERM"}) {
        SCOPED_TRACE(sig);
        const auto old = image('A', 300);
        ASSERT_TRUE(shell::write_settings_file(file.c_str(), old.data(), old.size()));
        const std::string command = std::string(SIGNALLED_SAVE) + "=" + file.string() +
                                    " strace -f -o /dev/null -e trace=pwrite64 -e inject=pwrite64:"
                                    "signal=" +
                                    sig + ":when=1 /proc/" + std::to_string(getpid()) +
                                    "/exe --gtest_filter=SignalledSave.Child >/dev/null 2>&1";
        EXPECT_EQ(system(command.c_str()), 0);
        EXPECT_EQ(read(file), std::string(201, 'B'));
        EXPECT_EQ(fs::hard_link_count(file), 2u);
    }
}
