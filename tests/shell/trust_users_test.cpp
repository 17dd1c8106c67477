// The trust rule on real folders and files of real users: the user
// npn-user, another user npn-other and root, as ./check makes them when it
// runs as root. The test (as root) lays out the program's folder and what
// lies at NAME.rem; a child, as the user, starts there as a run would:
// decides the place, reads, saves. Where the values then are, and that
// nothing else changed, is checked here.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/settings/file_store.h"
#include "shell/settings/place.h"
#include "shell/settings/settings.h"
#include "tests/support/self_link.h"
#include "tests/support/settings_bytes.h"
#include "tests/support/test_name.h"

namespace fs = std::filesystem;
using shell::Trust;

namespace {

// Storage behind the single field: FIELDS points here, so loading and encoding settings go through
// this variable. The runs change it in a forked child, so the test process keeps its own untouched
// copy.
Real volts;
const shell::SettingsField FIELDS[] = {shell::real_field(&volts, {0, 100})};
const shell::SettingsLayout LAYOUT{"probe", FIELDS};
// Three different values within the field's 0 to 100, so that a value found later tells where it
// came from: 5 means nothing was read, 12 the planted file, 9 a save by the run.
constexpr Real DEFAULT = 5, STORED = 12, SAVED = 9;
constexpr char SECRET[] = "the user's own notes\n";

// The whole file expected for one value, its bytes and then the trailer, so that comparisons cover
// the complete content and not just the number.
std::string file_of(Real v) {
    const testing_support::Bytes b = testing_support::bytes_of(v);
    return std::string(b.begin(), b.end()).append(testing_support::SETTINGS_TRAILER);
}

// Gives an empty string when the file cannot be opened, so a missing file fails a comparison with
// file_of just as wrong content does.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

enum Owner { USER, OTHER, ROOT };
enum Kind {
    NONE,
    FILE,
    DIRECTORY,
    SOCKET,
    FIFO,
    LINK_TO_SECRET,
    HARD_LINK_TO_SECRET,
    OWN_TWO_LINKS
};

// One case: the folder, what lies at the entry, and the trust expected. The entry's owner and mode
// are not applied for NONE and HARD_LINK_TO_SECRET, and the mode is not applied to a symbolic
// link.
struct Row {
    const char* name;
    Owner folder_owner;
    mode_t folder_mode;
    Kind kind;
    Owner entry_owner;
    mode_t entry_mode;
    Trust want;
};

// clang-format off
const Row ROWS[] = {
    {"OwnFolderOwnFile",                   USER,  0755,  FILE,                USER,  0644, Trust::BESIDE},
    {"OwnFolderNoFileYet",                 USER,  0755,  NONE,                USER,  0,    Trust::BESIDE},
    {"Umask002FolderAndFile",              USER,  0775,  FILE,                USER,  0664, Trust::BESIDE},
    {"OwnSecondHardLinkKept",              USER,  0755,  OWN_TWO_LINKS,       USER,  0644, Trust::BESIDE},
    {"InstallFolderAdministratorsFile",    ROOT,  0755,  FILE,                ROOT,  0644, Trust::READ_ONLY},
    {"InstallFolderNoFile",                ROOT,  0755,  NONE,                ROOT,  0,    Trust::STATE},
    {"RootLeftoverInOwnFolder",            USER,  0755,  FILE,                ROOT,  0644, Trust::READ_ONLY},
    {"StickyOwnFile",                      ROOT, 01777,  FILE,                USER,  0644, Trust::BESIDE},
    {"StickyNoFile",                       ROOT, 01777,  NONE,                USER,  0,    Trust::STATE},
    {"StickyRootFileAnyoneMayWrite",       ROOT, 01777,  FILE,                ROOT,  0666, Trust::STATE},
    {"StickyOtherUsersFile",               ROOT, 01777,  FILE,                OTHER, 0644, Trust::STATE},
    {"StickyHardLinkToTheUsersFile",       ROOT, 01777,  HARD_LINK_TO_SECRET, USER,  0600, Trust::STATE},
    {"StickyOtherUsersDirectory",          ROOT, 01777,  DIRECTORY,           OTHER, 0777, Trust::STATE},
    {"StickyOtherUsersSocket",             ROOT, 01777,  SOCKET,              OTHER, 0777, Trust::STATE},
    {"StickyOtherUsersFifo",               ROOT, 01777,  FIFO,                OTHER, 0666, Trust::STATE},
    {"StickyOtherUsersLink",               ROOT, 01777,  LINK_TO_SECRET,      OTHER, 0777, Trust::STATE},
    {"OpenFolderOtherUsersFile",           ROOT,  0777,  FILE,                OTHER, 0666, Trust::STATE},
    {"StickyFolderOfAnotherUser",          OTHER, 01777, FILE,                USER,  0644, Trust::STATE},
    {"AnotherUsersFolderWithTheProgram",   OTHER, 0755,  HARD_LINK_TO_SECRET, USER,  0600, Trust::STATE},
};
// clang-format on

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The zero defaults are root's ids; ids() relies on that for ROOT.
struct Ids {
    uid_t uid = 0;
    gid_t gid = 0;
};
bool ids_of(const char* name, Ids& ids) {
    const passwd* pw = getpwnam(name);
    if (!pw) return false;
    ids = {pw->pw_uid, pw->pw_gid};
    return true;
}

// What the child saw.
struct Seen {
    // Crosses the pipe as raw bytes, so it must stay free of pointers and owning members. That is
    // why the failure text is an array and not a std::string.
    int trust = -1;
    Real first = 0;
    bool saved = false;
    char failure[shell::MESSAGE_MAX] = "";
};

class TrustUsers : public ::testing::TestWithParam<Row> {
protected:
    Ids user, other;
    fs::path base, folder, state, home, secret, entry;

    // Builds what the cases share. It does not touch the row, so tests without a parameter can use
    // this fixture too; the folder's final owner and mode are left to each test.
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "the files of three users need root";
        if (!ids_of("npn-user", user) || !ids_of("npn-other", other))
            GTEST_SKIP() << "the users npn-user and npn-other are missing (./check makes them)";
        std::string tmpl = (fs::temp_directory_path() / "trust_users.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        base = tmpl, folder = base / "bin", state = base / "state", home = base / "home";
        // mkdtemp makes the folder 0700 for root, and the other users could not pass through it to
        // the program's folder.
        fs::permissions(base, static_cast<fs::perms>(0755));
        for (const fs::path& d : {folder, state, home}) fs::create_directory(d);
        secret = home / "secret.txt", entry = folder / "probe.rem";
        std::ofstream(secret) << SECRET;
        own(state, USER, 0700);
        own(home, USER, 0700);
        own(secret, USER, 0600);
        ASSERT_TRUE(testing_support::link_to_self((folder / "probe").c_str()));
    }
    void TearDown() override {
        // Runs after a skipped SetUp as well, when base is still empty and there is nothing to
        // remove.
        if (!base.empty()) fs::remove_all(base);
    }
    Ids ids(Owner o) const { return o == USER ? user : o == OTHER ? other : Ids{}; }
    // lchown changes a link itself, but chmod follows it: without the check, planting the link to
    // the secret would give the user's file the link's mode 0777.
    void own(const fs::path& p, Owner o, mode_t mode) const {
        ASSERT_EQ(lchown(p.c_str(), ids(o).uid, ids(o).gid), 0) << p;
        if (!fs::is_symlink(p)) ASSERT_EQ(chmod(p.c_str(), mode), 0) << p;
    }
    void plant(const Row& r) const {
        switch (r.kind) {
            case NONE: return;
            case FILE:
            case OWN_TWO_LINKS:
                std::ofstream(entry, std::ios::binary) << file_of(STORED);
                // Both names now share one inode, so the owner and mode set below hold for both,
                // and a save written into the file shows up under the second name.
                if (r.kind == OWN_TWO_LINKS) fs::create_hard_link(entry, home / "copy.rem");
                break;
            case DIRECTORY: fs::create_directory(entry); break;
            case SOCKET: {
                const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un a{};
                a.sun_family = AF_UNIX;
                std::snprintf(a.sun_path, sizeof a.sun_path, "%s", entry.c_str());
                // bind creates the name in the folder, and it stays there after the socket is
                // closed.
                ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
                close(s);
                break;
            }
            // The umask may take bits from this mode; the chmod in own() sets the exact one.
            case FIFO: ASSERT_EQ(mkfifo(entry.c_str(), 0666), 0); break;
            case LINK_TO_SECRET: fs::create_symlink(secret, entry); break;
            // Returns before own(), since the entry is the same inode as the secret and a change
            // would reach the user's file. SetUp already gave it the USER and 0600 that the rows
            // state.
            case HARD_LINK_TO_SECRET: fs::create_hard_link(secret, entry); return;
        }
        own(entry, r.entry_owner, r.entry_mode);
    }
    // The user's start in the folder: the program found in the current
    // directory, as from a shell there. With keep, the run saves what it
    // read (ESC on the intro screen), else SAVED.
    Seen start_as_user(bool keep = false) const {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The groups go first and the user id last: after setuid the process no longer has the
            // right to change its groups. Each failing stage has its own exit status, which the
            // parent prints.
            if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)
                _exit(2);
            if (chdir(folder.c_str()) != 0) _exit(3);
            setenv("PATH", folder.c_str(), 1);
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            Seen seen;
            shell::FileStore store;
            store.open(LAYOUT, nullptr, shell::FileUse::SCREEN);
            seen.trust = static_cast<int>(store.trust());
            // Set before the load, so a run that finds no values reports 5 rather than something
            // left over.
            volts = DEFAULT;
            shell::rem(LAYOUT, store);
            seen.first = volts;
            if (!keep) volts = SAVED;
            std::uint8_t image[shell::SETTINGS_MAX];
            const std::size_t n = shell::encode_settings(LAYOUT, image, sizeof image);
            seen.saved = store.save(image, n);
            std::snprintf(seen.failure, sizeof seen.failure, "%s", store.failure());
            // _exit skips destructors and exit handlers, so the child neither runs the rest of the
            // test nor flushes output buffered by the parent a second time.
            _exit(write(fds[1], &seen, sizeof seen) == sizeof seen ? 0 : 4);
        }
        // Needed for the read below to end: while the parent held a write end, a child that died
        // early would leave it waiting forever.
        close(fds[1]);
        Seen seen;
        EXPECT_EQ(read_exactly(fds[0], &seen, sizeof seen), true);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return seen;
    }
    // Goes on after short reads; end of file or an error before the full size gives false. The ::
    // is needed because the file helper read() above hides the system call.
    static bool read_exactly(int fd, void* out, std::size_t size) {
        auto* p = static_cast<char*>(out);
        while (size > 0) {
            const ssize_t n = ::read(fd, p, size);
            if (n <= 0) return false;
            p += n, size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    fs::path state_file() const { return state / shell::SUITE / "probe.rem"; }
};

TEST_P(TrustUsers, TheValuesLiveWhereTheRuleSaysAndNothingElseChanges) {
    const Row& r = GetParam();
    plant(r);
    own(folder, r.folder_owner, r.folder_mode);
    // symlink_status looks at the entry itself, so a link counts as a link and its target is not
    // read below. Only regular files are opened, as opening a FIFO here would block.
    const fs::file_status before = fs::symlink_status(entry);
    const std::string entry_before = fs::is_regular_file(before) ? read(entry) : "";

    const Seen seen = start_as_user();
    EXPECT_EQ(seen.trust, static_cast<int>(r.want));
    EXPECT_TRUE(seen.saved) << seen.failure;
    // Whether the entry holds 12; with NONE a run beside the program must start from the default
    // 5.
    const bool stored = r.kind == FILE || r.kind == OWN_TWO_LINKS;
    switch (r.want) {
        case Trust::BESIDE:
            EXPECT_EQ(seen.first, stored ? STORED : DEFAULT);
            EXPECT_EQ(read(entry), file_of(SAVED));
            EXPECT_FALSE(fs::exists(state_file()));
            // The second name shows 9 only if the save wrote into the existing file; replacing the
            // file would leave 12 here.
            if (r.kind == OWN_TWO_LINKS) EXPECT_EQ(read(home / "copy.rem"), file_of(SAVED));
            break;
        case Trust::READ_ONLY:
            // The values come from beside the program, but the save goes elsewhere: 12 is read,
            // the entry keeps its bytes, and 9 lands in the state folder.
            EXPECT_EQ(seen.first, STORED);
            EXPECT_EQ(read(entry), entry_before);
            EXPECT_EQ(read(state_file()), file_of(SAVED));
            break;
        case Trust::STATE:
            // Holds even where the entry is a well-formed file: StickyOtherUsersFile contains 12,
            // yet the run must report 5.
            EXPECT_EQ(seen.first, DEFAULT) << "read what lies at the name";
            EXPECT_EQ(read(state_file()), file_of(SAVED));
            // With NONE both types are "not found", so this also shows that the run created
            // nothing at the name.
            EXPECT_EQ(fs::symlink_status(entry).type(), before.type());
            if (fs::is_regular_file(before) && !fs::is_symlink(entry))
                EXPECT_EQ(read(entry), entry_before);
            break;
    }
    // For the link kinds, a write through the entry would have ended up here.
    EXPECT_EQ(read(secret), SECRET) << "the user's own file was written";
}

INSTANTIATE_TEST_SUITE_P(Cases, TrustUsers, ::testing::ValuesIn(ROWS), testing_support::CaseName());

// Another user swaps nothing, a FIFO, a folder and a link to the user's
// state file in and out of NAME.rem in a sticky folder while the user runs
// the program there again and again, each run saving what it read: every
// run saves in the user's state folder, and the values stored there are
// never replaced by the defaults.
class SwapRace : public TrustUsers {};

TEST_F(SwapRace, EveryRunSavesWhereTheUsersValuesAreAndKeepsThem) {
    own(folder, ROOT, 01777);
    fs::create_directories(state_file().parent_path());
    std::ofstream(state_file(), std::ios::binary) << file_of(STORED);
    // Root created the folder and the file, so both must be handed over before the user's runs can
    // read and save there.
    own(state_file().parent_path(), USER, 0700);
    own(state_file(), USER, 0600);
    const pid_t swapper = fork();
    if (swapper == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(other.gid) != 0 || setuid(other.uid) != 0)
            _exit(2);
        const char* at = entry.c_str();
        // Results are ignored on purpose: a step that fails is simply followed by the next, and
        // the loop ends only when the parent kills it.
        for (;;) {
            mkfifo(at, 0666);
            unlink(at);
            mkdir(at, 0777);
            rmdir(at);
            symlink(state_file().c_str(), at);
            unlink(at);
        }
    }
    // Each run saves what it read, so one run that missed the file would store 5 over 12, and the
    // checks of that same run would show it.
    for (int run = 0; run < 110; ++run) {
        const Seen seen = start_as_user(true);
        ASSERT_EQ(seen.trust, static_cast<int>(Trust::STATE)) << "run " << run;
        ASSERT_TRUE(seen.saved) << "run " << run << ": " << seen.failure;
        ASSERT_EQ(seen.first, STORED) << "run " << run;
        ASSERT_EQ(read(state_file()), file_of(STORED)) << "run " << run;
    }
    kill(swapper, SIGKILL);
    // Waits until the swapper is gone, so that it cannot create entries while TearDown removes the
    // tree.
    waitpid(swapper, nullptr, 0);
    EXPECT_EQ(read(secret), SECRET);
}

}  // namespace
