// The settings file: its layout, the bytes the keys leave in it, and which
// files are taken over and which are taken as missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "emitter/vardek.h"
#include "shell/console/keys.h"
#include "shell/settings/settings.h"
#include "tests/emitter/support.h"
#include "tests/support/own_store.h"
#include "tests/support/test_name.h"
#include "shell/real/real.h"

namespace vardek_test {
namespace {

namespace scan = shell::scan;

// The file of a first run that changed nothing.
// clang-format off
const std::uint8_t DEFAULT_FILE[201] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x01, 0x40,  // Ub
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF4, 0x04, 0x40,  // ir1
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x04, 0x40,  // ir2
    0x02,  // w_anz
    0x01,  // reihe
    0x01,  // w_anzj
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x00, 0x40,  // Uc
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB4, 0x04, 0x40,  // irc
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x03, 0x40,  // ire
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // irp
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x07, 0x40,  // Ver
    0x00, 0x98, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0xFE, 0x3F,  // Ube
    // trailer
    0x0D, 0x0A, 0x0D, 0x0A, 0x20, 0x49, 0x6E, 0x20, 0x64, 0x69, 0x65, 0x73,
    0x65, 0x72, 0x20, 0x44, 0x61, 0x74, 0x65, 0x69, 0x20, 0x73, 0x69, 0x6E,
    0x64, 0x20, 0x49, 0x68, 0x72, 0x65, 0x20, 0x45, 0x69, 0x6E, 0x73, 0x74,
    0x65, 0x6C, 0x6C, 0x77, 0x65, 0x72, 0x74, 0x65, 0x20, 0x7A, 0x77, 0x69,
    0x73, 0x63, 0x68, 0x65, 0x6E, 0x67, 0x65, 0x73, 0x70, 0x65, 0x69, 0x63,
    0x68, 0x65, 0x72, 0x74, 0x2E, 0x0D, 0x0A, 0x20, 0x45, 0x73, 0x20, 0x73,
    0x69, 0x6E, 0x64, 0x20, 0x66, 0x6F, 0x6C, 0x67, 0x65, 0x6E, 0x64, 0x65,
    0x3A, 0x0D, 0x0A, 0x20, 0x57, 0x69, 0x64, 0x65, 0x72, 0x73, 0x74, 0x61,
    0x65, 0x6E, 0x64, 0x65, 0x20, 0x75, 0x73, 0x77, 0x2E, 0x21, 0x0D, 0x0A,
};
// clang-format on

std::vector<std::uint8_t> default_file() { return {DEFAULT_FILE, DEFAULT_FILE + 201}; }

class Settings : public StateTest {};

TEST_F(Settings, DefaultImageByteForByte) {
    vardek::defaults();
    std::uint8_t out[256];
    ASSERT_EQ(shell::settings_size(vardek::settings), 201u);
    ASSERT_EQ(shell::encode_settings(vardek::settings, out, sizeof out), 201u);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 201), default_file());
    // The hand-made layout of the tests agrees with the bytes above.
    EXPECT_EQ(image_of(defaults_state()), default_file());
}

class SettingsFile : public RunTest {};

TEST_F(SettingsFile, FirstRunWritesTheDefaults) {
    run();  // ESC on the intro screen
    EXPECT_EQ(dir.read_rem(), default_file());
}

// Every field lands at its offset: the bits twenty keys leave behind.
TEST_F(SettingsFile, TwentyKeysThenTheFile) {
    host.keys(typed(" bbbuu") + ext(scan::ALT_V) + typed("11") + ext(scan::ALT_2) + typed("cee") +
              ext(scan::ALT_E) + typed("ppj") + ext(scan::ALT_J) + typed("ji1"));
    run();

    State s = defaults_state();
    for (int i = 0; i < 3; ++i) s.Ub += 0.1;
    for (int i = 0; i < 2; ++i) s.Ube += 0.01;
    s.Ver -= 10;
    s.ir1 += 2;
    s.ir2 -= 1;
    s.irc += 1;
    s.ire += 1;
    s.irp += 2;
    s.Uc = s.Ub / 2;  // the last redraw in half-supply mode
    s.w_anzj = 2;
    s.Uc += 0.05;
    s.Uc -= 0.05;
    s.Uc += 0.05;
    // To E24: each index k becomes 2k - 1; then R1 one up.
    for (Real* i : {&s.ir1, &s.ir2, &s.irc, &s.ire}) *i = 2 * *i - 1;
    s.reihe = 2;
    s.ir1 += 1;
    s.w_anz = 2;
    EXPECT_EQ(dir.read_rem(), image_of(s));
}

// Files the program takes over as they stand, and files whose damaged
// fields take their defaults; sound is the part of a change that is kept.
struct FileCase {
    const char* name;
    void (*change)(State&);
    bool taken;
    void (*sound)(State&) = nullptr;
};

std::ostream& operator<<(std::ostream& os, const FileCase& c) { return os << c.name; }

const Real NaN = std::numeric_limits<Real>::quiet_NaN();
const Real INF = std::numeric_limits<Real>::infinity();

// clang-format off
const FileCase FILES[] = {
    {"defaults", [](State&) {}, true},
    {"all keys moved", [](State& s) {
         s.Ub = 12.3; s.Uc = 4; s.Ube = 0.7; s.Ver = 120; s.ir1 = 70; s.ir2 = 10;
         s.irc = 40; s.ire = 20; s.irp = 5; s.w_anz = 1; s.w_anzj = 2;
     }, true},
    {"index 85 under E12", [](State& s) { s.ir1 = s.ir2 = s.irc = s.ire = 85; }, true},
    {"index 169 under E24", [](State& s) { s.reihe = 2; s.ir1 = s.ir2 = s.irc = s.ire = 169; },
     true},
    {"index 0 and trimmer 10", [](State& s) { s.ir1 = s.ir2 = s.irc = s.ire = 0; s.irp = 10; },
     true},
    {"fraction in an index", [](State& s) { s.ire = 3.7; s.irp = 9.5; }, true},
    {"values beyond the key limits", [](State& s) { s.Ub = 1000; s.Ver = 1; s.Ube = 0; }, false},
    {"Uc above Ub - 0.5", [](State& s) { s.w_anzj = 2; s.Ub = 8; s.Uc = 7.6; }, false,
     [](State& s) { s.w_anzj = 2; s.Ub = 8; }},
    {"Uc against a damaged Ub's default", [](State& s) { s.w_anzj = 2; s.Ub = 200; s.Uc = 6; },
     false, [](State& s) { s.w_anzj = 2; }},
    {"Uc at Ub - 0.5", [](State& s) { s.w_anzj = 2; s.Ub = 8; s.Uc = 7.5; }, true},
    {"ir1 86 under E12", [](State& s) { s.ir1 = 86; }, false},
    {"ir2 200 under E12", [](State& s) { s.ir2 = 200; }, false},
    {"irc 170 under E24", [](State& s) { s.reihe = 2; s.irc = 170; }, false,
     [](State& s) { s.reihe = 2; }},
    {"ire negative", [](State& s) { s.ire = -1; }, false},
    {"irp 11", [](State& s) { s.irp = 11; }, false},
    {"irp slightly negative", [](State& s) { s.irp = -0.5; }, false},
    {"flag 3", [](State& s) { s.w_anz = 3; }, false},
    {"reihe 0", [](State& s) { s.reihe = 0; }, false},
    {"w_anzj 3", [](State& s) { s.w_anzj = 3; }, false},
    {"Ub NaN", [](State& s) { s.Ub = NaN; }, false},
    {"Ver infinite", [](State& s) { s.Ver = INF; }, false},
    {"index NaN", [](State& s) { s.ir1 = NaN; }, false},
};
// clang-format on

class SettingsRead : public Settings, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsRead, TakenOrTheDamagedFieldsDefaulted) {
    ScratchDir dir;
    State s = defaults_state();
    GetParam().change(s);
    dir.write_rem(image_of(s));
    vardek::defaults();
    testing_support::own_rem(vardek::settings);
    State expected = defaults_state();
    if (GetParam().sound) GetParam().sound(expected);
    EXPECT_TRUE(same_bits(GetParam().taken ? s : expected, capture()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRead, ::testing::ValuesIn(FILES),
                         testing_support::CaseName());

// A short file fills the leading fields; a field cut by the end keeps the
// rest of its default bytes. The whole file is written again at the end.
TEST_F(SettingsFile, FifteenByteFile) {
    std::vector<std::uint8_t> file = bytes_of(12.5);
    for (std::uint8_t b : {1, 2, 3, 4, 5}) file.push_back(b);
    dir.write_rem(file);
    State read{};
    host.before_key = [&](std::size_t n) {
        if (n == 1) read = capture();
    };
    host.keys(typed(" "));
    run();

    State want = defaults_state();
    want.Ub = 12.5;
    want.Uc = 12.5 / 2;  // half the supply, as the first redraw leaves it
    std::vector<std::uint8_t> ir1 = bytes_of(61);
    for (int i = 0; i < 5; ++i) ir1[i] = file[10 + i];
    shell::from_bytes(ir1.data(), want.ir1);
    EXPECT_TRUE(same_bits(want, read));
    const shell::Screen& s = at_key(1);
    EXPECT_TRUE(field_shows(s, UB, "12.5 V"));
    EXPECT_TRUE(field_shows(s, R1, "100.0000 Kohm"));
    EXPECT_TRUE(field_shows(s, RC, "4.7000 Kohm"));
    EXPECT_TRUE(field_shows(s, LABEL, "E12"));
    EXPECT_EQ(dir.read_rem().size(), 201u);
}

}  // namespace
}  // namespace vardek_test
