#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/console/keys.h"
#include "shell/settings/settings.h"
#include "switching/tigrun.h"
#include "tests/support/script_host.h"
#include "tests/support/settings_bytes.h"
#include "tests/switching/support.h"
#include "shell/real/real.h"

namespace {

using testing_support::Bytes;
using testing_support::bytes_of;
using testing_support::put_real;
using testing_support::SETTINGS_TRAILER;
using namespace tigrun_test;

class Settings : public StateTest {};

// The default file: Ub 5, irv 73, Uv 2, Rc 1000, Ver 400, then the text.
Bytes default_file() {
    Bytes b = {
        0, 0, 0, 0, 0, 0, 0, 0xA0, 0x01, 0x40,  // Ub = 5
        0, 0, 0, 0, 0, 0, 0, 0x92, 0x05, 0x40,  // irv = 73
        0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40,  // Uv = 2
        0, 0, 0, 0, 0, 0, 0, 0xFA, 0x08, 0x40,  // Rc = 1000
        0, 0, 0, 0, 0, 0, 0, 0xC8, 0x07, 0x40,  // Ver = 400
    };
    for (char c : SETTINGS_TRAILER) b.push_back(static_cast<std::uint8_t>(c));
    return b;
}

Bytes encoded() {
    Bytes b(256);
    b.resize(shell::encode_settings(tigrun::settings, b.data(), b.size()));
    return b;
}

TEST_F(Settings, DefaultFileBytes) {
    tigrun::defaults();
    const Bytes file = encoded();
    ASSERT_EQ(file.size(), 158u);
    ASSERT_EQ(default_file().size(), 158u);
    EXPECT_EQ(file, default_file());
}

// Each field at its offset: Ub 0, irv 10, Uv 20, Rc 30, Ver 40.
TEST_F(Settings, FieldsStandInFileOrder) {
    tigrun::defaults();
    tigrun::Ub = 12.5;
    tigrun::irv = 121;
    tigrun::Uv = 3.3;
    tigrun::Rc = 4711;
    tigrun::Ver = 1230;
    const Bytes file = encoded();
    const Real expected[] = {12.5, 121, 3.3, 4711, 1230};
    for (int k = 0; k < 5; ++k) {
        const auto want = bytes_of(expected[k]);
        EXPECT_TRUE(std::equal(want.begin(), want.end(), file.begin() + 10 * k)) << "field " << k;
    }
    // And back: the image read over the defaults gives the same values.
    tigrun::defaults();
    ASSERT_TRUE(shell::decode_settings(tigrun::settings, file.data(), file.size()));
    EXPECT_TRUE(same_bits(State{12.5, 3.3, 121, 4711, 1230}, capture()));
}

struct DamagedCase {
    const char* name;
    std::size_t offset;
    Real value;
};

std::ostream& operator<<(std::ostream& os, const DamagedCase& c) { return os << c.name; }

// Values no key could have set: the results would divide by zero, look up
// outside the E24 table or show nonsense.
const DamagedCase DAMAGED[] = {
    {"Rc 0", 30, 0},
    {"Rc negative", 30, -5},
    {"Rc above 1000000", 30, 1000001},
    {"Uein below 0.9", 20, 0.5},
    {"Uein above 100", 20, 101},
    {"index 170", 10, 170},
    {"index -1", 10, -1},
    {"gain 0", 40, 0},
    {"gain 5", 40, 5},
    {"gain above 100000", 40, 100010},
    {"Rc not a number", 30, std::numeric_limits<Real>::quiet_NaN()},
    {"Uein infinite", 20, std::numeric_limits<Real>::infinity()},
};

// The member of State of the field at a file offset.
Real State::*slot_of(std::size_t offset) {
    static constexpr Real State::*slot[] = {&State::Ub, &State::irv, &State::Uv, &State::Rc,
                                            &State::Ver};  // in file order
    return slot[offset / 10];
}

class SettingsRead : public Settings, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged field costs only itself: Ub 12 and Rc 2200 beside it are kept.
TEST_P(SettingsRead, ADamagedFieldTakesItsDefaultTheOthersAreKept) {
    const DamagedCase& c = GetParam();
    Bytes file = default_file();
    put_real(file, 0, 12.0);
    put_real(file, 30, 2200);
    put_real(file, c.offset, c.value);
    EXPECT_FALSE(shell::decode_settings(tigrun::settings, file.data(), file.size()));
    State expected = {12.0, 2.0, 73, 2200, 400};
    expected.*slot_of(c.offset) = defaults_state().*slot_of(c.offset);
    EXPECT_TRUE(same_bits(expected, capture()));
}
INSTANTIATE_TEST_SUITE_P(Cases, SettingsRead, ::testing::ValuesIn(DAMAGED),
                         testing_support::CaseName());

// Encodings the arithmetic cannot use (x87 turns them into NaN): the
// integer bit clear under a non-zero exponent, pseudo-infinity too.
TEST_F(Settings, NonCanonicalRealsTakeTheirDefault) {
    const Bytes encodings[] = {
        {0, 0, 0, 0, 0, 0, 0, 0x40, 0x02, 0x40},  // 12 without its integer bit
        {0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F},  // pseudo-infinity
        {1, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F},  // pseudo-NaN
    };
    for (const Bytes& bad : encodings) {
        Bytes file = default_file();
        put_real(file, 0, 12.0);
        std::copy(bad.begin(), bad.end(), file.begin() + 40);
        tigrun::defaults();
        EXPECT_FALSE(shell::decode_settings(tigrun::settings, file.data(), file.size()));
        EXPECT_TRUE(same_bits(State{12.0, 2.0, 73, 1000, 400}, capture()));
    }
}

// The ends of the ranges the keys keep are sound values.
TEST_F(Settings, ValuesAtTheLimitsAreTakenOver) {
    const DamagedCase limits[] = {
        {"Ub 0.8", 0, 0.8},    {"Ub 100", 0, 100},
        {"Uein 0.9", 20, 0.9}, {"Uein 100", 20, 100},
        {"index 0", 10, 0},    {"index 169", 10, 169},
        {"Rc 1", 30, 1},       {"Rc 1000000", 30, 1000000},
        {"gain 10", 40, 10},   {"gain 100000", 40, 100000},
    };
    for (const DamagedCase& c : limits) {
        SCOPED_TRACE(c.name);
        Bytes file = default_file();
        put_real(file, c.offset, c.value);
        tigrun::defaults();
        EXPECT_TRUE(shell::decode_settings(tigrun::settings, file.data(), file.size()));
        State expected = defaults_state();
        expected.*slot_of(c.offset) = c.value;
        EXPECT_TRUE(same_bits(expected, capture()));
    }
}

// A file that ends after Ub: the rest keep their defaults.
TEST_F(Settings, ShortFileFillsTheLeadingFields) {
    Bytes file = default_file();
    put_real(file, 0, 24.0);
    file.resize(10);
    tigrun::defaults();
    EXPECT_TRUE(shell::decode_settings(tigrun::settings, file.data(), file.size()));
    EXPECT_TRUE(same_bits(State{24.0, 2.0, 73, 1000, 400}, capture()));
}

class SettingsFile : public RunTest {
protected:
    // Runs the program with keys after the Space of the intro screen;
    // returns the schematic screen once they are used up.
    shell::Screen run_keys(const std::string& keys, const std::vector<std::uint8_t>& scans = {}) {
        host = testing_support::ScriptHost();
        host.keep_screens = true;
        host.type(" " + keys);
        for (std::uint8_t s : scans) host.ext(s);
        run();
        return at_key(1 + keys.size() + scans.size());
    }
};

TEST_F(SettingsFile, FirstRunWritesTheDefaults) {
    run_keys("");
    EXPECT_EQ(dir.read_rem(), default_file());
}

// The bytes of a changed value are those of the same steps in 80 bits.
TEST_F(SettingsFile, ChangedValuesAreWrittenBitForBit) {
    run_keys("bbbEe", {shell::scan::CTRL_UP, shell::scan::ALT_R});
    Real ub = 5.0, uv = 2.0;
    for (int k = 0; k < 3; ++k) ub += 0.1;
    uv += 0.1;
    uv += 0.1;
    Bytes expected = default_file();
    put_real(expected, 0, ub);
    put_real(expected, 10, 72);
    put_real(expected, 20, uv);
    put_real(expected, 30, 2000);
    EXPECT_EQ(dir.read_rem(), expected);
}

TEST_F(SettingsFile, SavedValuesComeBackOnTheNextRun) {
    run_keys("rrrvv", {shell::scan::ALT_UP});
    const shell::Screen s = run_keys("");
    EXPECT_EQ(shown(s, RV), "1.300 Kohm");
    EXPECT_EQ(shown(s, RC), "1.010 Kohm");
    EXPECT_EQ(shown(s, VER), "420");
}

// A damaged file on disk: the screen shows the sound values with the
// default in the damaged field's place, and the exit writes them back.
TEST_F(SettingsFile, ADamagedFileOnDiskKeepsItsSoundFields) {
    for (const DamagedCase& c : DAMAGED) {
        SCOPED_TRACE(c.name);
        Bytes file = default_file();
        put_real(file, 0, 12.0);
        put_real(file, c.offset, c.value);
        dir.write_rem(file);
        const shell::Screen s = run_keys("");
        State expected = defaults_state();
        expected.Ub = 12.0;
        EXPECT_TRUE(same_bits(expected, capture()));
        EXPECT_EQ(shown(s, UB), "12.0 V");
        Bytes repaired = default_file();
        put_real(repaired, 0, 12.0);
        EXPECT_EQ(dir.read_rem(), repaired);
    }
}

}  // namespace
