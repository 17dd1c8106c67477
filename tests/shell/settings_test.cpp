/*
 * Checks how four global variables become a byte image, come back from it, and are kept in a file
 * beside the program or in the state folder. The image tests stay in memory: defaults() sets the
 * globals, image() encodes them and decode_settings() writes into the same globals. The file tests
 * add a scratch directory and a simulated screen, and save and load through the own_rems and
 * own_rem helpers or through one opened FileStore. Because the globals are shared, tests reset or
 * change them between saving and loading, so that a value found afterwards must have come from the
 * stored bytes.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/settings/settings.h"
#include "shell/settings/file.h"
#include "shell/settings/file_store.h"
#include "shell/settings/place.h"
#include "tests/support/own_store.h"
#include "tests/support/test_name.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/self_link.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "tests/support/settings_bytes.h"
#include "shell/real/real.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A small layout of the same shape as the programs': reals and flags.
Real volts, index_;
// One byte each in the image. The tests store 1 and 2; the damage cases below show 0, 3 and 255
// refused.
std::uint8_t mode, series;

// The index follows the series, which stands behind it.
const shell::SettingsField FIELDS[] = {
    shell::real_field(&volts, {1, 100}),
    shell::real_field(&index_, {0, 169},
                      [] {
                          // The upper end depends on the series at the time of the check: index
                          // 120 fits when series is 2 and is out of range when it is 1.
                          return shell::Range{0, series == 1 ? shell::Real(85) : shell::Real(169)};
                      }),
    shell::flag_field(&mode), shell::flag_field(&series)};
// The name decides both the program searched for, "probe", and the settings file, "probe.rem".
const shell::SettingsLayout LAYOUT{"probe", FIELDS};

// All four values are valid together: 61 lies below 85, the limit for series 1. Tests that look
// for kept values rely on these exact numbers.
void defaults() {
    volts = 5;
    index_ = 61;
    mode = 2;
    series = 1;
}

// The buffer is larger than the 130 bytes needed; encode_settings() returns the length written and
// the second resize cuts the vector to it.
std::vector<std::uint8_t> image() {
    std::vector<std::uint8_t> out(256);
    out.resize(shell::encode_settings(LAYOUT, out.data(), out.size()));
    return out;
}

TEST(SettingsImage, RealsAreTenLittleEndianBytesFlagsOneByteThenTheTrailer) {
    defaults();
    const std::vector<std::uint8_t> img = image();
    // Two reals of 10 bytes and two flags of 1 byte make 22; the trailer text adds 108.
    ASSERT_EQ(img.size(), 22u + 108u);
    EXPECT_EQ(shell::settings_size(LAYOUT), 130u);
    // 5.0: significand 0xA000000000000000, exponent 16383 + 2.
    const std::vector<std::uint8_t> five = {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x01, 0x40};
    // 16385 is 0x4001, stored low byte first as 01 40. 5 is 1.25 times 4, and 1.25 times 0x80
    // gives the top significand byte 0xA0.
    EXPECT_EQ(std::vector<std::uint8_t>(img.begin(), img.begin() + 10), five);
    // 61: 0xF400000000000000, exponent 16383 + 5.
    const std::vector<std::uint8_t> sixty_one = {0, 0, 0, 0, 0, 0, 0, 0xF4, 0x04, 0x40};
    EXPECT_EQ(std::vector<std::uint8_t>(img.begin() + 10, img.begin() + 20), sixty_one);
    EXPECT_EQ(img[20], 2);
    EXPECT_EQ(img[21], 1);
    const std::string trailer(img.begin() + 22, img.end());
    EXPECT_EQ(trailer, SETTINGS_TRAILER);
}

TEST(SettingsImage, RoundTripKeepsEveryBit) {
    defaults();
    // The lowest set bit of the double 0.1 is 2^-55, while doubles near 5.7 are 2^-50 apart. The
    // sum therefore holds bits that a detour through double would lose.
    for (int i = 0; i < 7; ++i) volts += 0.1;
    const Real stepped = volts;
    const std::vector<std::uint8_t> img = image();
    defaults();
    ASSERT_TRUE(shell::decode_settings(LAYOUT, img.data(), img.size()));
    // Only the ten value bytes are compared; what lies behind them in a Real is padding and may
    // differ.
    EXPECT_EQ(std::memcmp(&volts, &stepped, 10), 0);
    EXPECT_NE(volts, Real(57) / 10);  // seven steps of the double 0.1 are not 5.7 exactly
}

TEST(SettingsImage, ShortImageFillsTheLeadingFieldsAndKeepsTheRest) {
    defaults();
    std::vector<std::uint8_t> img = bytes_of(12.5);
    const std::vector<std::uint8_t> seven = bytes_of(7);
    // The image ends after 15 bytes. The first five bytes of 7 are zero, as are those of 61, so
    // the mixed field still reads 61 and stays in range.
    img.insert(img.end(), seven.begin(), seven.begin() + 5);  // a field cut by the end
    ASSERT_TRUE(shell::decode_settings(LAYOUT, img.data(), img.size()));
    EXPECT_EQ(volts, 12.5);
    std::vector<std::uint8_t> expected = seven;
    const std::vector<std::uint8_t> sixty_one = bytes_of(61);
    // Bytes 0 to 4 come from the image, bytes 5 to 9 from the value held before decoding.
    std::copy(sixty_one.begin() + 5, sixty_one.end(), expected.begin() + 5);
    EXPECT_EQ(bytes_of(index_), expected);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(series, 1);
}

TEST(SettingsImage, LongerImageIsReadOnlyAsFarAsTheLayoutGoes) {
    defaults();
    std::vector<std::uint8_t> img = image();
    // The image grows to 630 bytes, and the surplus must neither be decoded nor make the call
    // fail.
    img.insert(img.end(), 500, 0xEE);
    volts = 1;
    EXPECT_TRUE(shell::decode_settings(LAYOUT, img.data(), img.size()));
    EXPECT_EQ(volts, 5);
}

// Each unusable field keeps its present value; the sound ones are taken.
TEST(SettingsImage, ADamagedFieldKeepsItsValueTheOthersAreTaken) {
    // The offset is a position in the image: 0 for volts, 10 for index_, 20 for mode and 21 for
    // series.
    struct Case {
        const char* what;
        int offset;
        std::vector<std::uint8_t> bytes;
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Case cases[] = {
        {"NaN", 0, bytes_of(nan)},
        {"infinity", 10, bytes_of(std::numeric_limits<Real>::infinity())},
        {"below the range", 0, bytes_of(0.5)},
        {"above the range", 0, bytes_of(100.5)},
        {"index outside the series stored", 10, bytes_of(120)},
        {"flag 0", 20, {0}},
        {"flag 3", 21, {3}},
        {"flag 255", 20, {255}},
        {"integer bit clear", 0, {0, 0, 0, 0, 0, 0, 0, 0x50, 0x02, 0x40}},
        {"unnormal bits", 0, {1, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every value differs from its default, so the checks can tell a field that was taken from
        // one that was kept. Index 120 needs series 2.
        volts = 7, index_ = 120, mode = 1, series = 2;
        std::vector<std::uint8_t> img = image();
        std::copy(c.bytes.begin(), c.bytes.end(), img.begin() + c.offset);
        if (c.offset == 10) img[21] = 1;  // E12: 120 is no index there
        // The global series is now 1, yet a sound image with series 2 must deliver index 120. The
        // index thus has to be judged by the series stored behind it in the image, not by the one
        // in memory.
        defaults();
        // One refused field makes the result false, but the sound fields have been written all the
        // same.
        EXPECT_FALSE(shell::decode_settings(LAYOUT, img.data(), img.size()));
        EXPECT_EQ(volts, c.offset == 0 ? 5 : 7);
        // A damaged series is E12 again, where 120 is no index either.
        EXPECT_EQ(index_, c.offset == 10 || c.offset == 21 ? 61 : 120);
        EXPECT_EQ(mode, c.offset == 20 ? 2 : 1);
        // The stored series is 1 in the cases at offset 10 and 2 in those at offsets 0 and 20. A
        // damaged series stays at the default 1.
        EXPECT_EQ(series, c.offset == 21 ? 1 : img[21]);
    }
}

// A field cut by the end keeps the rest of the default's bytes and is then
// judged as a whole.
TEST(SettingsImage, AFieldCutByTheEndIsJudgedWithTheDefaultsBytes) {
    defaults();
    std::vector<std::uint8_t> img = bytes_of(12.5);
    img.push_back(0);  // the lowest byte of the index: still 61
    ASSERT_TRUE(shell::decode_settings(LAYOUT, img.data(), img.size()));
    EXPECT_EQ(volts, 12.5);
    EXPECT_EQ(index_, 61);
    img = bytes_of(12.5);
    // The missing tenth byte is 0x40 from the default 61, so the exponent reads 0x40FF. The top
    // significand byte is 0x00, which also clears the integer bit.
    const std::vector<std::uint8_t> tail = {0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF};
    img.insert(img.end(), tail.begin(), tail.end());  // 9 bytes: exponent too high
    EXPECT_FALSE(shell::decode_settings(LAYOUT, img.data(), img.size()));
    EXPECT_EQ(index_, 61);
}

// Runs each test in a fresh directory holding the running executable as "probe",
// so the settings file lands there; PATH is put back after the test.
class SettingsFile : public ::testing::Test {
protected:
    // Declaration order matters here: dir is taken from scratch and fixture is built on host, and
    // members are constructed from top to bottom.
    ScratchDir scratch{"probe"};
    const fs::path dir = scratch.path();
    ScriptHost host;
    ConsoleFixture fixture{host};
    std::string old_path;

    void SetUp() override {
        const char* p = std::getenv("PATH");
        // A copy is needed because a later setenv may invalidate the pointer from getenv. An unset
        // PATH is kept as an empty string.
        old_path = p ? p : "";
        defaults();
    }
    void TearDown() override { setenv("PATH", old_path.c_str(), 1); }
    // A failed ASSERT returns from this helper only; the calling test carries on.
    static void make_program(const fs::path& p) { ASSERT_TRUE(link_to_self(p.c_str())); }
    // An executable of the program's name that is not the program.
    static void make_stranger(const fs::path& p) {
        fs::remove(p);  // never through a link to the running executable
        std::ofstream(p) << "#!/bin/sh\n";
        // With the execute bit set, the file can be turned down only for not being the running
        // program.
        fs::permissions(p, fs::perms::owner_all);
    }
    // A file that cannot be opened reads as an empty string.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // True only when the text stands in row 8 and exactly one pause was made, of 5000; a second
    // pause would make it false.
    bool message_shown() const {
        return row_trimmed(shell::screen(), 8) ==
                   " Datei \"probe.rem\" läßt sich nicht speichern!" &&
               host.pauses == std::vector<unsigned>{5000};
    }
};

TEST_F(SettingsFile, FirstRunWritesTheFileThenReadsItBack) {
    // The result is 0 while there is no file to read and 1 further down, once the values were
    // saved.
    EXPECT_EQ(testing_support::own_rem(LAYOUT), 0);
    volts = 9;
    testing_support::own_rems(LAYOUT);
    EXPECT_EQ(fs::file_size(dir / "probe.rem"), 130u);
    defaults();
    EXPECT_EQ(testing_support::own_rem(LAYOUT), 1);
    EXPECT_EQ(volts, 9);
    EXPECT_TRUE(host.pauses.empty());
}

TEST_F(SettingsFile, PathIsBesideTheExecutableFoundAlongPath) {
    fs::create_directories(dir / "bin" / "tools");
    fs::create_directories(dir / "work");
    make_program(dir / "bin" / "tools" / "probe");
    fs::remove(dir / "probe");
    fs::current_path(dir / "work");
    // The first entry does not exist and must be skipped. The second ends in a slash, and the
    // expected path shows that no second slash is added.
    setenv("PATH",
           (dir / "nothing").string().append(":").append((dir / "bin/tools/").string()).c_str(), 1);
    char path[shell::PATH_BUF];
    ASSERT_TRUE(shell::rem_pfad(LAYOUT, path, sizeof path));
    EXPECT_EQ(std::string(path), (dir / "bin" / "tools" / "probe.rem").string());
}

TEST_F(SettingsFile, CurrentDirectoryComesFirstAndAnEmptyPathEntryIsIt) {
    fs::create_directories(dir / "bin");
    make_program(dir / "bin" / "probe");
    setenv("PATH", (dir / "bin").c_str(), 1);
    char path[shell::PATH_BUF];
    ASSERT_TRUE(shell::rem_pfad(LAYOUT, path, sizeof path));
    // A hit in the current directory gives the bare file name without a folder, although PATH
    // names another folder that also holds the program.
    EXPECT_EQ(std::string(path), "probe.rem");

    char found[shell::PATH_BUF];
    fs::remove(dir / "probe");
    fs::create_directories(dir / "sub");
    make_program(dir / "sub" / "probe");
    fs::current_path(dir / "sub");
    // The empty entry between the two colons means the current directory. Its folder text is empty
    // too, so only the return value tells a hit from a miss.
    ASSERT_TRUE(shell::search_path("probe", "/nonexistent::/usr/bin", found, sizeof found));
    EXPECT_EQ(std::string(found), "");
}

TEST_F(SettingsFile, NonExecutableOrDirectoryIsNotTheProgram) {
    fs::remove(dir / "probe");
    std::ofstream(dir / "probe") << "data";
    fs::permissions(dir / "probe", fs::perms::owner_read | fs::perms::owner_write);
    // A directory normally carries execute bits, so a check of those bits alone would accept this
    // one.
    fs::create_directories(dir / "d" / "probe");
    char found[shell::PATH_BUF];
    EXPECT_FALSE(shell::search_path("probe", (dir / "d").c_str(), found, sizeof found));
}

// Planted in the current directory or earlier on PATH, a file of the same
// name that is not the running executable is passed over.
TEST_F(SettingsFile, AnExecutableOfTheSameNameThatIsNotTheProgramIsPassedOver) {
    fs::create_directories(dir / "planted");
    fs::create_directories(dir / "mine");
    make_stranger(dir / "probe");
    make_stranger(dir / "planted" / "probe");
    make_program(dir / "mine" / "probe");
    // The stranger's folder comes first on PATH, so the search must go on after turning it down
    // instead of stopping at the first matching name.
    setenv("PATH", ((dir / "planted").string() + ":" + (dir / "mine").string()).c_str(), 1);
    char path[shell::PATH_BUF];
    ASSERT_TRUE(shell::rem_pfad(LAYOUT, path, sizeof path));
    EXPECT_EQ(std::string(path), (dir / "mine" / "probe.rem").string());
}

TEST_F(SettingsFile, NotFoundFallsBackToTheRunningExecutablesDirectoryAndOwnName) {
    fs::remove(dir / "probe");
    setenv("PATH", "/nonexistent", 1);
    char path[shell::PATH_BUF];
    ASSERT_TRUE(shell::rem_pfad(LAYOUT, path, sizeof path));
    // The link leads to the real test binary, whose folder is used while the file name still comes
    // from the layout.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(std::string(path), (exe.parent_path() / "probe.rem").string());
}

TEST_F(SettingsFile, EditedTrailerIsReadTheSameAndWrittenAgain) {
    volts = 42;
    testing_support::own_rems(LAYOUT);
    // The 22 field bytes stay and 14 bytes of text replace the trailer, 36 in all. The next save
    // brings the file back to 130.
    std::string bytes = read(dir / "probe.rem").substr(0, 22) + "edited by hand";
    std::ofstream(dir / "probe.rem", std::ios::binary) << bytes;
    defaults();
    testing_support::own_rem(LAYOUT);
    EXPECT_EQ(volts, 42);
    testing_support::own_rems(LAYOUT);
    EXPECT_EQ(fs::file_size(dir / "probe.rem"), 130u);
}

// Whatever else stands at the name beside the program is left as it is, not
// read, and the values live in the state folder.
struct InTheWay {
    const char* name;
    void (*make)(const fs::path& dir);
    bool (*still)(const fs::path& at);
};
// Opening the fifo plainly for reading would block with no writer, so that case also shows that
// the load does not hang.
const InTheWay IN_THE_WAY[] = {
    {"LinkToAFullDevice",
     [](const fs::path& d) { fs::create_symlink("/dev/full", d / "probe.rem"); },
     [](const fs::path& at) { return fs::is_symlink(at); }},
    {"LinkIntoAMissingFolder",
     [](const fs::path& d) { fs::create_symlink(d / "gone" / "probe.rem", d / "probe.rem"); },
     [](const fs::path& at) { return fs::is_symlink(at); }},
    {"LinkToAFileOfTheUsers",
     [](const fs::path& d) {
         fs::create_directories(d / "real");
         std::ofstream(d / "real" / "target.rem") << "untouched";
         fs::create_symlink("real/target.rem", d / "probe.rem");
     },
     [](const fs::path& at) {
         // "untouched" has 9 bytes, so the size reveals a write that went through the link.
         return fs::is_symlink(at) && fs::file_size(at.parent_path() / "real" / "target.rem") == 9;
     }},
    {"Directory", [](const fs::path& d) { fs::create_directories(d / "probe.rem"); },
     [](const fs::path& at) { return fs::is_directory(at); }},
    {"Fifo", [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "probe.rem").c_str(), 0600), 0); },
     [](const fs::path& at) { return fs::is_fifo(at); }},
};

class SettingsInTheWay : public SettingsFile, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(SettingsInTheWay, IsLeftAloneAndTheValuesLiveInTheStateFolder) {
    GetParam().make(dir);
    volts = 1;
    // Result 0 and an unchanged volts together show that nothing was read through the obstacle.
    EXPECT_EQ(testing_support::own_rem(LAYOUT), 0);
    EXPECT_EQ(volts, 1);
    volts = 77;
    EXPECT_TRUE(testing_support::own_rems(LAYOUT));
    EXPECT_FALSE(message_shown());
    EXPECT_TRUE(GetParam().still(dir / "probe.rem"));
    EXPECT_EQ(fs::file_size(scratch.state_file()), 130u);
    defaults();
    testing_support::own_rem(LAYOUT);
    EXPECT_EQ(volts, 77);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsInTheWay, ::testing::ValuesIn(IN_THE_WAY),
                         testing_support::CaseName());

// Nowhere to save: the message for five seconds, and the state file's path
// with the reason in the line for stderr.
TEST_F(SettingsFile, NowhereToSaveShowsTheMessageForFiveSeconds) {
    fs::create_directories(dir / "probe.rem");
    // The directory above blocks the place beside the program, and this plain file blocks the
    // state folder, so both places are refused.
    std::ofstream(scratch.state_home() / "npn-calculators") << "a file, no folder";
    EXPECT_FALSE(testing_support::own_rems(LAYOUT));
    EXPECT_TRUE(message_shown()) << dump(shell::screen());
    EXPECT_EQ(std::string(testing_support::own_failure()),
              "probe: " + scratch.state_file().string() + ": Ordner fehlt");
}

TEST_F(SettingsFile, SaveKeepsTheModeOfTheOldFileAndLeavesNoTemporaryFile) {
    testing_support::own_rems(LAYOUT);
    // Mode 0640 differs from the 0644 that a new file gets under umask 022, so a mode that was not
    // carried over would show.
    fs::permissions(dir / "probe.rem",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    volts = 8;
    testing_support::own_rems(LAYOUT);
    EXPECT_EQ(fs::status(dir / "probe.rem").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    int entries = 0;
    // Each name other than the program adds 1. The expected total of 1 is probe.rem itself; a
    // leftover temporary file would make it 2.
    for (const auto& e : fs::directory_iterator(dir)) entries += e.path().filename() != "probe";
    EXPECT_EQ(entries, 1);
}

TEST_F(SettingsFile, NewFileGetsThePermissionsOfAPlainCreate) {
    // The umask belongs to the whole process, so it is put back right after the save. 0666 without
    // 022 leaves 0644.
    const mode_t old = umask(022);
    testing_support::own_rems(LAYOUT);
    umask(old);
    EXPECT_EQ(fs::status(dir / "probe.rem").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(SettingsFile, DamagedFileKeepsTheValuesAndIsRewrittenWhole) {
    // The length is right but no field is usable: the reals are NaN patterns and the flags are
    // 255.
    std::ofstream(dir / "probe.rem", std::ios::binary) << std::string(130, '\xff');
    volts = 6;
    testing_support::own_rem(LAYOUT);
    EXPECT_EQ(volts, 6);
    testing_support::own_rems(LAYOUT);
    defaults();
    testing_support::own_rem(LAYOUT);
    EXPECT_EQ(volts, 6);
}

}  // namespace

// One place a run: decided at the start, read again at a restart, saved to
// at the exit. Where it refuses at the exit, the values go to the state
// folder only while that holds nothing of its own; a run never writes over
// stored values it did not start from.
class SettingsPlace : public SettingsFile {
protected:
    shell::FileStore store;
    void SetUp() override {
        SettingsFile::SetUp();
        volts = 12;
        // The file now holds 12 while defaults() sets volts to 5, so a later 12 can only come from
        // the file.
        ASSERT_TRUE(testing_support::own_rems(LAYOUT));  // the user's file beside
        defaults();
        // The place is chosen here, and the same store then serves every rem and rems call of the
        // test.
        ASSERT_TRUE(store.open(LAYOUT, nullptr, shell::FileUse::SCREEN));
        ASSERT_EQ(store.trust(), shell::Trust::BESIDE);
    }
    bool save(Real v) {
        volts = v;
        return shell::rems(LAYOUT, store);
    }
    // Beside the program the file gives way to a folder of the user's.
    void refuse_beside() const {
        // The file has to go first, since a directory cannot be created over it. The store was
        // opened before this change.
        fs::remove(dir / "probe.rem");
        fs::create_directory(dir / "probe.rem");
    }
};

TEST_F(SettingsPlace, ARestartReadsThePlaceOfTheStart) {
    volts = 1;
    shell::rem(LAYOUT, store);
    EXPECT_EQ(volts, 12);
    // Values in the state folder too: the place beside stays the run's.
    fs::create_directories(scratch.state_file().parent_path());
    // Ten zero bytes are no valid volts, and the size of 10 checked at the end shows that the save
    // did not touch this file.
    std::ofstream(scratch.state_file(), std::ios::binary) << std::string(10, '\0');
    volts = 1;
    shell::rem(LAYOUT, store);
    EXPECT_EQ(volts, 12);
    EXPECT_TRUE(save(8));
    EXPECT_EQ(fs::file_size(dir / "probe.rem"), 130u);
    EXPECT_EQ(fs::file_size(scratch.state_file()), 10u);
}

TEST_F(SettingsPlace, RefusedAtTheExitTheEmptyStateFolderTakesTheValues) {
    refuse_beside();
    EXPECT_TRUE(save(8));
    EXPECT_FALSE(message_shown());
    EXPECT_TRUE(fs::is_directory(dir / "probe.rem"));
    defaults();
    // A second store plays the next run: it finds the directory beside the program and settles on
    // the state folder.
    shell::FileStore later;
    later.open(LAYOUT, nullptr, shell::FileUse::SCREEN);
    EXPECT_EQ(later.trust(), shell::Trust::STATE);
    shell::rem(LAYOUT, later);
    EXPECT_EQ(volts, 8);
}

TEST_F(SettingsPlace, RefusedAtTheExitAStoredStateFileIsNeverWrittenOver) {
    fs::create_directories(scratch.state_file().parent_path());
    std::ofstream(scratch.state_file(), std::ios::binary) << "older values";
    refuse_beside();
    EXPECT_FALSE(save(8));
    EXPECT_TRUE(message_shown());
    EXPECT_EQ(read(scratch.state_file()), "older values");
    // The reason reported is the one for the place beside the program, not for the state file that
    // was spared.
    EXPECT_EQ(std::string(store.failure()), "probe: probe.rem: ist ein Ordner");
}
