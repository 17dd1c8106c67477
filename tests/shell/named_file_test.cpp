// A file the user names is checked before anything is drawn: refused with
// one line where it cannot serve the run (never written then), taken where
// it is this program's settings file or none yet. Run as an ordinary user
// (as root: npn-user, in a child), since root may read and write anything.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/settings/file_store.h"
#include "tests/support/settings_bytes.h"
#include "tests/support/test_name.h"

namespace fs = std::filesystem;

namespace {

Real volts;
const shell::SettingsField FIELDS[] = {shell::real_field(&volts, {0, 100})};
const shell::SettingsLayout LAYOUT{"probe", FIELDS};
// The bytes of a good settings file for LAYOUT: the field's data, then the trailer. It has to
// change along with FIELDS, or the cases that expect the file to be taken fail.
const std::string SETTINGS = [] {
    const testing_support::Bytes b = testing_support::bytes_of(12);
    return std::string(b.begin(), b.end()).append(testing_support::SETTINGS_TRAILER);
}();

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What SetUp puts at the path. NOTHING leaves only the file out, NO_FOLDER the folder above it as
// well.
enum class Made { TEXT, SETTINGS, OTHER_PROGRAMS, EMPTY, FOLDER, NOTHING, NO_FOLDER };

struct Case {
    const char* name;
    Made made;
    // Set after the file is filled; the 0 of the two missing cases is never applied.
    mode_t mode;
    const char* screen;  // the refusal for the screen, "" where taken
    const char* read;    // the same for --report and --spice
};

// clang-format off
const Case CASES[] = {
    {"TextFile",             Made::TEXT,           0644, "ist keine Datei von probe", "ist keine Datei von probe"},
    {"AnotherProgramsFile",  Made::OTHER_PROGRAMS, 0644, "ist keine Datei von probe", "ist keine Datei von probe"},
    {"SettingsFile",         Made::SETTINGS,       0644, "",                          ""},
    {"EmptyFileIsNew",       Made::EMPTY,          0644, "",                          ""},
    {"ReadOnlyFile",         Made::SETTINGS,       0444, "nicht beschreibbar",        ""},
    {"UnreadableFile",       Made::SETTINGS,       0200, "nicht lesbar",              "nicht lesbar"},
    {"Folder",               Made::FOLDER,         0755, "ist ein Ordner",            "ist ein Ordner"},
    {"MissingFileMadeAtExit", Made::NOTHING,       0,    "",                          "Datei fehlt"},
    {"MissingFolder",        Made::NO_FOLDER,      0,    "Ordner fehlt",              "Ordner fehlt"},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Travels as raw bytes through a pipe from the child to the test, so the line is an array inside
// the struct: a pointer or a std::string would mean nothing in the other process.
struct Outcome {
    bool taken = false;
    char line[shell::MESSAGE_MAX] = "";
};

class NamedFile : public ::testing::TestWithParam<Case> {
protected:
    fs::path dir, file;
    uid_t uid = getuid();
    gid_t gid = getgid();

    void SetUp() override {
        // mkdtemp writes the real name over the X's, so the string must be writable and is read
        // again afterwards.
        std::string tmpl = (fs::temp_directory_path() / "named_file.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        if (geteuid() == 0) {
            const passwd* pw = getpwnam("npn-user");
            if (!pw) GTEST_SKIP() << "as root this needs npn-user (./check makes it)";
            uid = pw->pw_uid, gid = pw->pw_gid;
            // mkdtemp makes the folder for its owner alone; without this the child, no longer
            // root, could not reach the file.
            ASSERT_EQ(chown(dir.c_str(), uid, gid), 0);
        }
        const Case& c = GetParam();
        file = dir / (c.made == Made::NO_FOLDER ? "gone/design.rem" : "design.rem");
        switch (c.made) {
            case Made::TEXT: std::ofstream(file) << "Einkaufsliste\nMilch\nBrot\n"; break;
            case Made::SETTINGS: std::ofstream(file, std::ios::binary) << SETTINGS; break;
            case Made::OTHER_PROGRAMS:
                // The trailer at the end is right, but 62 more bytes stand before it than LAYOUT
                // has.
                std::ofstream(file, std::ios::binary) << std::string(62, '\0') + SETTINGS;
                break;
            // The braces matter: with round brackets this would declare a stream named file and
            // create nothing.
            case Made::EMPTY: std::ofstream{file}; break;
            case Made::FOLDER: fs::create_directory(file); break;
            case Made::NOTHING:
            case Made::NO_FOLDER: return;
        }
        ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
        // Comes last, since the file could not be filled by an ordinary user once it is 0444, and
        // the umask may have trimmed the mode it was made with.
        ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
    }
    void TearDown() override {
        if (!dir.empty()) fs::remove_all(dir);
    }
    // The check as the user makes it; as root in a child of that user's.
    Outcome open(shell::FileUse use) const {
        Outcome out;
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            // The order counts: after setuid the process may no longer change its groups.
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
                _exit(2);
            shell::FileStore store;
            out.taken = store.open(LAYOUT, file.c_str(), use);
            std::snprintf(out.line, sizeof out.line, "%s", store.refusal());
            // _exit keeps the child from running on into the test program's own cleanup and
            // output. The status tells the parent what failed: 2 for changing the user, 3 for the
            // pipe.
            _exit(write(fds[1], &out, sizeof out) == sizeof out ? 0 : 3);
        }
        // With this end still open here, the read below would wait forever if the child died
        // before writing.
        close(fds[1]);
        // The :: is needed because read(path) above hides the system call.
        EXPECT_EQ(::read(fds[0], &out, sizeof out), static_cast<ssize_t>(sizeof out));
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return out;
    }
    void expect(const Outcome& got, const char* refusal) const {
        if (!*refusal) {
            EXPECT_TRUE(got.taken) << got.line;
            EXPECT_STREQ(got.line, "");
        } else {
            EXPECT_FALSE(got.taken);
            // The path is expected in full, so the line must stay within 80 columns. Under /tmp
            // the longest has 7 + 33 + 2 + 25 = 67; a much longer temporary folder could get the
            // path shortened.
            EXPECT_EQ(std::string(got.line), "probe: " + file.string() + ": " + refusal);
        }
    }
};

// Both checks run on the same file, the screen's first. Were that one to create a missing file,
// the second would no longer report "Datei fehlt".
TEST_P(NamedFile, IsRefusedOrTakenAtTheStartAndLeftAsItWas) {
    const Case& c = GetParam();
    const bool existed = fs::exists(fs::symlink_status(file));
    const std::string before = fs::is_regular_file(file) ? read(file) : "";
    {
        SCOPED_TRACE("the screen");
        expect(open(shell::FileUse::SCREEN), c.screen);
    }
    {
        SCOPED_TRACE("--report and --spice");
        expect(open(shell::FileUse::READ), c.read);
    }
    // Holds for the missing cases too: a name that was free before must still be free.
    EXPECT_EQ(fs::exists(fs::symlink_status(file)), existed);
    if (existed && fs::is_regular_file(file)) {
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(read(file), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NamedFile, ::testing::ValuesIn(CASES), testing_support::CaseName());

}  // namespace
