// The settings file of solmir: its bytes after a run, and the files that
// are taken as missing because an index lies outside its table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/settings/settings.h"
#include "tests/collector/support.h"
#include "tests/support/settings_bytes.h"
#include "shell/real/real.h"

using namespace solmir_test;
namespace s = solmir;

namespace {

using testing_support::Bytes;
using testing_support::put_real;
using testing_support::SETTINGS_TRAILER;

struct GoldenField {
    std::size_t offset;
    const char* hex;
};

// The file a first run writes: the defaults, Ue still 0.
const GoldenField DEFAULT_FILE[] = {
    {0, "00 00 00 00 00 00 00 a0 01 40"},   // Ub 5.0
    {10, "00 00 00 00 00 00 00 00 00 00"},  // Ue 0
    {20, "00 00 00 00 00 00 00 82 05 40"},  // ir1 65
    {30, "00 00 00 00 00 00 00 88 05 40"},  // ir2 68
    {40, "02"},                             // w_anzr: R1 given
    {41, "02"},                             // w_anze: fixed resistor
    {42, "01"},                             // w_anzj: half the supply
    {43, "00 00 00 00 00 00 00 c4 04 40"},  // ire 49
    {53, "00 00 00 00 00 00 00 e0 01 40"},  // irp 7
    {63, "00 00 00 00 00 00 00 c8 07 40"},  // Ver 400
    {73, "00 98 99 99 99 99 99 99 fe 3f"},  // Ube 0.6 as a double, widened
    {83, "01"},                             // reihe: E12
};

Bytes golden_default_file() {
    Bytes out;
    for (const GoldenField& f : DEFAULT_FILE) {
        EXPECT_EQ(out.size(), f.offset) << "the table leaves a gap";
        for (const char* p = f.hex; *p;) {
            out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
            p += p[2] ? 3 : 2;
        }
    }
    out.insert(out.end(), SETTINGS_TRAILER.begin(), SETTINGS_TRAILER.end());
    return out;
}

class SettingsFile : public RunTest {};

TEST_F(SettingsFile, FirstRunWritesTheDefaults) {
    run();  // no keys: ESC on the intro screen
    const Bytes file = dir.read_rem();
    const Bytes golden = golden_default_file();
    ASSERT_EQ(golden.size(), 192u);
    EXPECT_EQ(file, golden);
}

TEST_F(SettingsFile, ChangedValuesAreWrittenAsTheyWereComputed) {
    host.type(" bbbjjjj2ie");
    run();

    Real Ub = 5.0;
    for (int k = 0; k < 3; ++k) Ub += 0.1;
    Real Ue = Ub / 2;  // the results pass after the last "b"
    for (int k = 0; k < 4; ++k) Ue += 0.05;

    Bytes expected = golden_default_file();
    put_real(expected, 0, Ub);
    put_real(expected, 10, Ue);
    put_real(expected, 20, 129);  // 220 kOhm in E24
    put_real(expected, 30, 137);  // 470 kOhm in E24
    expected[40] = 1;             // R2 given
    expected[41] = 2;
    expected[42] = 2;            // Ue by hand
    put_real(expected, 43, 98);  // 11 kOhm, one step above 10 kOhm in E24
    expected[83] = 2;            // E24
    EXPECT_EQ(dir.read_rem(), expected);
}

TEST_F(SettingsFile, ValuesReadAreTheValuesWritten) {
    host.type(" 11ppvvuuiej");
    run();
    const Bytes first = dir.read_rem();
    fresh_state();
    host = testing_support::ScriptHost();  // no keys
    run();                                 // reads the file, ESC at once, writes it again
    EXPECT_EQ(dir.read_rem(), first);
}

struct IndexCase {
    const char* name;
    std::size_t offset;
    Real index;
    std::uint8_t reihe;
    bool usable;
};

std::ostream& operator<<(std::ostream& os, const IndexCase& c) { return os << c.name; }

const IndexCase INDEX_CASES[] = {
    {"ir1 0", 20, 0, 1, true},
    {"ir1 85 in E12", 20, 85, 1, true},
    {"ir1 86 in E12", 20, 86, 1, false},
    {"ir2 86 in E12", 30, 86, 1, false},
    {"ire 86 in E12", 43, 86, 1, false},
    {"ir1 120 in E12", 20, 120, 1, false},
    // reihe stands last in the file: the index is judged by the series read
    {"ir1 120 with E24 from the same file", 20, 120, 2, true},
    {"ir2 169 in E24", 30, 169, 2, true},
    {"ir1 170 in E24", 20, 170, 2, false},
    {"ire 170 in E24", 43, 170, 2, false},
    {"ir2 -1", 30, -1, 1, false},
    {"ire -1 in E24", 43, -1, 2, false},
    {"irp 0", 53, 0, 1, true},
    {"irp 10", 53, 10, 2, true},
    {"irp 11", 53, 11, 1, false},
    {"irp -1", 53, -1, 2, false},
};

class SettingsRead : public StateTest, public ::testing::WithParamInterface<IndexCase> {};

// The index outside its table takes its default; Ub and the series beside
// it are kept.
TEST_P(SettingsRead, OutsideItsTableOnlyTheIndexTakesItsDefault) {
    Bytes image = golden_default_file();
    put_real(image, 0, 12.5);
    put_real(image, 10, 6.25);  // Ue, which the defaults leave as it is
    put_real(image, GetParam().offset, GetParam().index);
    image[83] = GetParam().reihe;

    s::defaults();
    Real* const index = GetParam().offset == 20   ? &s::ir1
                        : GetParam().offset == 30 ? &s::ir2
                        : GetParam().offset == 43 ? &s::ire
                                                  : &s::irp;
    const Real before = *index;
    const bool taken = shell::decode_settings(s::settings, image.data(), image.size());
    EXPECT_EQ(taken, GetParam().usable);
    EXPECT_EQ(s::Ub, 12.5);
    EXPECT_EQ(s::reihe, GetParam().reihe);
    EXPECT_EQ(*index, GetParam().usable ? GetParam().index : before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRead, ::testing::ValuesIn(INDEX_CASES),
                         testing_support::CaseName());

// Ub beside a damaged index survives the run, and the next save keeps it.
TEST_F(SettingsFile, ADamagedFileOnDiskKeepsItsSoundFields) {
    Bytes image = golden_default_file();
    put_real(image, 0, 12.5);
    put_real(image, 20, 200);  // no such E12 index
    dir.write_rem(image);
    run();
    EXPECT_EQ(s::Ub, 12.5);
    EXPECT_EQ(s::ir1, 65);
    Bytes repaired = golden_default_file();
    put_real(repaired, 0, 12.5);
    EXPECT_EQ(dir.read_rem(), repaired);
}

// Ub and Ue are taken as far as the keys take them in hand-set mode, Ue
// whatever Ub is (Alt+J from half the supply leaves it above Ub - Ube -
// 1/2 V); only beyond what any key sequence makes does a value take its
// default. NAN_UE marks that.
constexpr Real NAN_UE = -1000;
TEST_F(SettingsFile, UbAndUeAreTakenAsFarAsTheKeysReach) {
    struct Case {
        const char* what;
        Real ub, ue, ube;
        Real want_ub, want_ue;
    } cases[] = {
        {"Ue within 12 V", 12, 8, 0.6, 12, 8},
        {"Ue above Ub - Ube - 0.5, as Alt+J leaves it", 2, 1.5, 0.9, 2, 1.5},
        {"negative Ue, as J leaves it at Ub 1 V", 1, (1 - 0.9) - 0.5, 0.9, 1, (1 - 0.9) - 0.5},
        {"Ub below 1 V, as Alt+B leaves it in hand-set mode", ((1 - 0.9) - 0.5 + 0.55) + 0.5,
         (1 - 0.9) - 0.5, 0.55, ((1 - 0.9) - 0.5 + 0.55) + 0.5, (1 - 0.9) - 0.5},
        {"Ue below the lowest the keys make", 1, -0.41, 0.9, 1, NAN_UE},
        {"Ue above the highest", 100, 98.96, 0.55, 100, NAN_UE},
        {"Ub below the lowest", 0.64, 0.5, 0.6, 5, 0.5},
        {"Ube damaged: Ue is still taken", 12, 11.5, 2, 12, 11.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes image = golden_default_file();
        put_real(image, 0, c.ub);
        put_real(image, 10, c.ue);
        put_real(image, 73, c.ube);
        s::defaults();
        const Real default_ue = s::Ue;
        shell::decode_settings(s::settings, image.data(), image.size());
        EXPECT_EQ(s::Ub, c.want_ub);
        EXPECT_EQ(s::Ue, c.want_ue == NAN_UE ? default_ue : c.want_ue);
    }
}

}  // namespace
