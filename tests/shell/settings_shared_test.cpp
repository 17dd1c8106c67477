// Where the values live for each user of a shared install: beside the
// program where its directory or the file there is the user's to write, else
// in the user's state directory, starting from the administrator's file
// beside the program.
// Each case runs as an ordinary user in a process of its own (root drops to
// nobody there, since root may write everywhere): a copy of this test
// program installed in the scratch bin folder, as a real install would be,
// so the user reaches it wherever the build lies.
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/settings/settings.h"
#include "shell/settings/file.h"
#include "shell/settings/place.h"
#include "tests/support/own_store.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "tests/support/settings_bytes.h"
#include "shell/real/real.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

Real volts;
const shell::SettingsField FIELDS[] = {shell::real_field(&volts, {0, 100})};
const shell::SettingsLayout LAYOUT{"probe", FIELDS};
constexpr Real DEFAULT = 5, SAVED = 9;
constexpr uid_t NOBODY = 65534;
constexpr uid_t OTHER = 65533;  // another local user, as root makes them

std::string file_of(Real v) {
    const Bytes b = bytes_of(v);
    return std::string(b.begin(), b.end()).append(SETTINGS_TRAILER);
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

enum class Saved { beside, state, nowhere };

struct Case {
    const char* what;
    bool program_dir_writable;
    Real beside;        // the file beside the program before the run; 0: none
    bool beside_users;  // that file is the user's to write, not the administrator's
    Real own;           // the user's file in the state directory before; 0: none
    bool state_writable;
    Real first;  // what the first start reads
    Saved saved;
};

const Case CASES[] = {
    {"writable program directory: beside it, as always", true, 12, true, 7, true, 12,
     Saved::beside},
    {"writable program directory, no file yet", true, 0, true, 7, true, DEFAULT, Saved::beside},
    {"unwritable, no administrator's file", false, 0, false, 0, true, DEFAULT, Saved::state},
    {"unwritable, the administrator's file is the start", false, 12, false, 0, true, 12,
     Saved::state},
    {"unwritable, the user's own file comes first", false, 12, false, 7, true, 7, Saved::state},
    {"unwritable state directory: the message", false, 12, false, 0, false, 12, Saved::nowhere},
    {"unwritable, but the file beside is the user's: rewritten in place", false, 12, true, 7, true,
     12, Saved::beside},
    {"the user's folder, a file beside the user may not write (root's): the state folder", true, 12,
     false, 0, true, 12, Saved::state},
    {"the same, the user's values there from an earlier run come first", true, 12, false, 7, true,
     7, Saved::state},
};

// What the child saw: the value of each start and whether the message came.
struct Seen {
    Real first = 0, second = 0;
    bool message = false;
    char failure[512] = "";
};

// Set in the installed copy: the pipe to write what it saw to.
constexpr char CHILD_FD[] = "SHARED_INSTALL_CHILD_FD";

// The installed copy, started in the work folder as the user: read, change
// to SAVED, save, read again; then it ends before any test runs.
class InstalledCopy : public ::testing::Environment {
public:
    void SetUp() override {
        const char* fd = std::getenv(CHILD_FD);
        if (!fd) return;
        ScriptHost host;
        ConsoleFixture fixture{host};
        Seen seen;
        volts = DEFAULT;
        testing_support::own_rem(LAYOUT);
        seen.first = volts;
        volts = SAVED;
        testing_support::own_rems(LAYOUT);
        seen.message =
            row_trimmed(shell::screen(), 8) == " Datei \"probe.rem\" läßt sich nicht speichern!" &&
            host.pauses == std::vector<unsigned>{5000};
        volts = DEFAULT;
        testing_support::own_rem(LAYOUT);
        seen.second = volts;
        std::snprintf(seen.failure, sizeof seen.failure, "%s", testing_support::own_failure());
        _exit(write(std::atoi(fd), &seen, sizeof seen) == sizeof seen ? 0 : 3);
    }
};
[[maybe_unused]] ::testing::Environment* const installed_copy =
    ::testing::AddGlobalTestEnvironment(new InstalledCopy);

class SharedInstall : public ::testing::Test {
protected:
    fs::path base, bin, work, state, suite;
    const bool root = geteuid() == 0;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "shared_install.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        base = tmpl, bin = base / "bin", work = base / "work", state = base / "state";
        suite = state / shell::SUITE;
        fs::permissions(base, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
        for (const fs::path& d : {bin, work, state}) fs::create_directory(d);
        fs::copy_file("/proc/self/exe", bin / "probe");
        fs::permissions(bin / "probe", fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
        allow(work, true);
    }
    void TearDown() override {
        for (const fs::path& d : {bin, state, suite})
            if (fs::exists(d)) fs::permissions(d, fs::perms::owner_all);
        fs::remove_all(base);
    }
    // As root the user is nobody, who owns what is theirs to write; else the
    // user is the test's own, kept out by the mode.
    void allow(const fs::path& dir, bool writable) const {
        if (root) {
            if (writable) {
                ASSERT_EQ(chown(dir.c_str(), NOBODY, NOBODY), 0);
            }
            fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
        } else {
            fs::permissions(dir, writable ? fs::perms::owner_all
                                          : fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
    void put(const fs::path& file, Real v) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << file_of(v);
        if (root) {
            ASSERT_EQ(chown(file.c_str(), NOBODY, NOBODY), 0);
        }
    }

    // Two starts as the user, in the installed copy (see below); with
    // hide_proc, where /proc is covered.
    Seen run_as_user(bool hide_proc = false) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (hide_proc && !proc_hidden()) _exit(77);
            if (root && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
                _exit(2);
            fs::current_path(work);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            setenv(CHILD_FD, std::to_string(fds[1]).c_str(), 1);
            execl((bin / "probe").c_str(), "probe", static_cast<char*>(nullptr));
            _exit(4);
        }
        close(fds[1]);
        Seen seen;
        const bool got = read_all(fds[0], &seen, sizeof seen);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            skipped = true;
        else
            EXPECT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "child status " << status;
        return seen;
    }
    bool skipped = false;
    // A mount namespace of the child's own, where an empty file system
    // covers /proc.
    static bool proc_hidden() {
        return unshare(CLONE_NEWNS) == 0 &&
               mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") == 0 &&
               access("/proc/self/exe", F_OK) != 0;
    }
    void use_paths() const {
        setenv("PATH", bin.c_str(), 1);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    // The suite's folder as another user made it.
    static void as(uid_t uid, const fs::path& p) { ASSERT_EQ(lchown(p.c_str(), uid, uid), 0); }
    static bool read_all(int fd, void* out, std::size_t size) {
        auto* p = static_cast<char*>(out);
        while (size > 0) {
            const ssize_t n = ::read(fd, p, size);
            if (n <= 0) return false;
            p += n, size -= static_cast<std::size_t>(n);
        }
        return true;
    }
};

TEST_F(SharedInstall, ValuesLiveBesideTheProgramOrInTheUsersStateDirectory) {
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        setenv("PATH", bin.c_str(), 1);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        if (c.beside) put(bin / "probe.rem", c.beside);
        if (c.own) put(suite / "probe.rem", c.own);
        if (c.own) allow(suite, true);
        allow(bin, c.program_dir_writable);
        allow(state, c.state_writable);
        // The administrator's file belongs to the administrator: the user
        // only reads it.
        if (c.beside && !c.beside_users) {
            if (root) {
                ASSERT_EQ(chown((bin / "probe.rem").c_str(), 0, 0), 0);
            } else {
                fs::permissions(bin / "probe.rem", fs::perms::owner_read | fs::perms::group_read |
                                                       fs::perms::others_read);
            }
        }

        const Seen seen = run_as_user();
        EXPECT_EQ(seen.first, c.first);
        EXPECT_EQ(seen.message, c.saved == Saved::nowhere);
        EXPECT_EQ(seen.second, c.saved == Saved::nowhere ? c.first : SAVED);

        const std::string beside_before = c.beside ? file_of(c.beside) : "";
        const std::string own_before = c.own ? file_of(c.own) : "";
        EXPECT_EQ(read(bin / "probe.rem"),
                  c.saved == Saved::beside ? file_of(SAVED) : beside_before);
        EXPECT_EQ(read(suite / "probe.rem"), c.saved == Saved::state ? file_of(SAVED) : own_before);
        if (c.saved == Saved::state && !c.own) {
            EXPECT_EQ(fs::status(suite).permissions() & fs::perms::all, fs::perms::owner_all);
        }
        int in_bin = 0;
        for (const auto& e : fs::directory_iterator(bin)) in_bin += e.path().filename() != "probe";
        EXPECT_EQ(in_bin, c.beside || c.saved == Saved::beside ? 1 : 0)
            << "files beside the program";
    }
    unsetenv("XDG_STATE_HOME");
    setenv("PATH", old_path.c_str(), 1);
}

// Files another user put beside the program in a sticky folder others may
// write (the system's temporary folder): neither read nor written, nor
// followed; the user's values live in the state folder.
TEST_F(SharedInstall, AnotherUsersFilesInAStickyFolderAreNeitherReadNorWritten) {
    if (!root) GTEST_SKIP() << "another user's files need root (the test makes them as root)";
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    const fs::path victim = base / "victim";
    enum Plant { READ_ONLY, WRITABLE, FIFO, LINK };
    const struct {
        const char* what;
        Plant plant;
    } plants[] = {
        {"a read-only file", READ_ONLY},
        {"a file anybody may write (Ub 12 injected)", WRITABLE},
        {"a FIFO", FIFO},
        {"a link to the user's file", LINK},
    };
    for (const auto& c : plants) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        use_paths();
        allow(state, true);
        fs::permissions(bin, fs::perms::all | fs::perms::sticky_bit);
        put(victim, 3);
        const fs::path planted = bin / "probe.rem";
        switch (c.plant) {
            case READ_ONLY:
            case WRITABLE:
                put(planted, 12);
                fs::permissions(planted, c.plant == READ_ONLY
                                             ? fs::perms::owner_read | fs::perms::group_read |
                                                   fs::perms::others_read
                                             : fs::perms::all & ~fs::perms::owner_exec &
                                                   ~fs::perms::group_exec &
                                                   ~fs::perms::others_exec);
                break;
            case FIFO: ASSERT_EQ(mkfifo(planted.c_str(), 0666), 0); break;
            case LINK: fs::create_symlink(victim, planted); break;
        }
        as(OTHER, planted);
        const std::string planted_before = c.plant <= WRITABLE ? read(planted) : "";
        const Seen seen = run_as_user();
        EXPECT_EQ(seen.first, DEFAULT) << "read what another user planted";
        EXPECT_FALSE(seen.message) << seen.failure;
        EXPECT_EQ(seen.second, SAVED);
        EXPECT_EQ(read(suite / "probe.rem"), file_of(SAVED));
        EXPECT_EQ(read(victim), file_of(3));
        if (c.plant <= WRITABLE) {
            EXPECT_EQ(read(planted), planted_before);
        }
    }
    unsetenv("XDG_STATE_HOME");
    setenv("PATH", old_path.c_str(), 1);
}

// The suite's folder in the state directory is used only when it is the
// user's: another user's is not, whatever it holds; the user's own is
// closed to others.
TEST_F(SharedInstall, OnlyTheUsersOwnStateFolderIsUsed) {
    if (!root) GTEST_SKIP() << "another user's folder needs root (the test makes it as root)";
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    use_paths();
    allow(bin, false);
    fs::permissions(state, fs::perms::all | fs::perms::sticky_bit);
    const fs::path victim = base / "victim";
    put(victim, 3);
    fs::create_directory(suite);
    fs::permissions(suite, fs::perms::all);
    fs::create_symlink(victim, suite / "probe.rem");
    as(OTHER, suite);
    as(OTHER, suite / "probe.rem");
    Seen seen = run_as_user();
    EXPECT_TRUE(seen.message);
    EXPECT_EQ(read(victim), file_of(3)) << "saved through another user's folder";
    EXPECT_EQ(seen.first, DEFAULT);
    EXPECT_NE(
        std::string(seen.failure)
            .find((suite / "probe.rem").filename().string() + ": gehört einem anderen Benutzer"),
        std::string::npos)
        << seen.failure;

    fs::remove_all(suite);
    fs::create_directory(suite);
    fs::permissions(suite, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    as(NOBODY, suite);
    seen = run_as_user();
    EXPECT_FALSE(seen.message) << seen.failure;
    EXPECT_EQ(seen.second, SAVED);
    EXPECT_EQ(fs::status(suite).permissions() & fs::perms::all, fs::perms::owner_all);
    unsetenv("XDG_STATE_HOME");
    setenv("PATH", old_path.c_str(), 1);
}

// Without /proc the program cannot tell which file is itself: its values
// live in the state folder.
TEST_F(SharedInstall, WithoutProcTheValuesLiveInTheStateFolder) {
    if (!root) GTEST_SKIP() << "a mount namespace needs root";
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    use_paths();
    allow(bin, true);
    allow(state, true);
    const Seen seen = run_as_user(true);
    if (skipped) GTEST_SKIP() << "no mount namespace here: /proc cannot be hidden";
    EXPECT_FALSE(seen.message) << seen.failure;
    EXPECT_EQ(seen.second, SAVED);
    EXPECT_EQ(read(suite / "probe.rem"), file_of(SAVED));
    EXPECT_FALSE(fs::exists(bin / "probe.rem"));
    unsetenv("XDG_STATE_HOME");
    setenv("PATH", old_path.c_str(), 1);
}

TEST(StatePath, XdgStateHomeWhenAbsoluteElseHomeDotLocalState) {
    struct PathCase {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const PathCase cases[] = {
        {"/var/x", "/home/u", "/var/x/npn-calculators/probe.rem"},
        {nullptr, "/home/u", "/home/u/.local/state/npn-calculators/probe.rem"},
        {"", "/home/u", "/home/u/.local/state/npn-calculators/probe.rem"},
        {"relative/dir", "/home/u", "/home/u/.local/state/npn-calculators/probe.rem"},
    };
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";
    for (const PathCase& c : cases) {
        if (c.xdg)
            setenv("XDG_STATE_HOME", c.xdg, 1);
        else
            unsetenv("XDG_STATE_HOME");
        setenv("HOME", c.home, 1);
        char path[shell::PATH_BUF];
        ASSERT_TRUE(shell::state_pfad(LAYOUT, path, sizeof path));
        EXPECT_EQ(std::string(path), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    char small[20];
    EXPECT_FALSE(shell::state_pfad(LAYOUT, small, sizeof small));
    unsetenv("XDG_STATE_HOME");
    if (old_home) setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
