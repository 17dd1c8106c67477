// The key table: each key's step and limits, the mode changes, the series
// switch, and the keys that are not in the table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "emitter/vardek.h"
#include "shell/flow.h"
#include "shell/keys.h"
#include "shell/series.h"
#include "shell/tables.h"
#include "tests/emitter/vardek_support.h"
#include "tests/support/test_name.h"

namespace vardek_test {
namespace {

namespace scan = shell::scan;
using shell::Key;

class KeyTable : public testing_support::ConsoleTest {};

struct KeyCase {
    const char* name;
    Key key;
    void (*start)(State&);   // changes to the defaults before the key
    void (*expect)(State&);  // changes the key makes to that start
};

void none(State&) {}
void e24(State& s) { s.reihe = 2; }
void by_hand(State& s) { s.w_anzj = 2; }

const KeyCase CASES[] = {
    // Supply voltage, 0.1 V steps, 1 to 100 V.
    {"b raises Ub", key('b'), none, [](State& s) { s.Ub += 0.1; }},
    {"B raises Ub", key('B'), none, [](State& s) { s.Ub += 0.1; }},
    {"b stops at 100", key('b'), [](State& s) { s.Ub = 99.95; }, [](State& s) { s.Ub = 100; }},
    {"b at 100 stays", key('b'), [](State& s) { s.Ub = 100; }, none},
    {"Alt+B lowers Ub", ext(scan::ALT_B), none, [](State& s) { s.Ub -= 0.1; }},
    {"Alt+B stops at 1", ext(scan::ALT_B), [](State& s) { s.Ub = 1.05; },
     [](State& s) { s.Ub = 1; }},
    {"Alt+B at 1 stays", ext(scan::ALT_B), [](State& s) { s.Ub = 1; }, none},
    {"Alt+B by hand lowers Ub", ext(scan::ALT_B), [](State& s) { by_hand(s); s.Uc = 2.55; },
     [](State& s) { s.Ub -= 0.1; }},
    {"Alt+B by hand stops at Uc + 0.5", ext(scan::ALT_B),
     [](State& s) { by_hand(s); s.Uc = 2.55; s.Ub = 3.1; },
     [](State& s) { s.Ub = s.Uc + 0.5; }},
    {"b by hand leaves Uc", key('b'), [](State& s) { by_hand(s); s.Uc = 2.55; s.Ub = 99.95; },
     [](State& s) { s.Ub = 100; }},
    // Base-emitter voltage, 0.01 V steps, 0.55 to 0.9 V.
    {"u raises Ube", key('u'), none, [](State& s) { s.Ube += 0.01; }},
    {"U raises Ube", key('U'), none, [](State& s) { s.Ube += 0.01; }},
    {"u stops at 0.9", key('u'), [](State& s) { s.Ube = 0.895; }, [](State& s) { s.Ube = 0.9; }},
    {"Alt+U lowers Ube", ext(scan::ALT_U), none, [](State& s) { s.Ube -= 0.01; }},
    {"Alt+U stops at 0.55", ext(scan::ALT_U), [](State& s) { s.Ube = 0.555; },
     [](State& s) { s.Ube = 0.55; }},
    // Current gain, steps of 10, 10 to 1000.
    {"v raises Ver", key('v'), none, [](State& s) { s.Ver = 410; }},
    {"V raises Ver", key('V'), none, [](State& s) { s.Ver = 410; }},
    {"v stops at 1000", key('v'), [](State& s) { s.Ver = 995; }, [](State& s) { s.Ver = 1000; }},
    {"Alt+V lowers Ver", ext(scan::ALT_V), none, [](State& s) { s.Ver = 390; }},
    {"Alt+V stops at 10", ext(scan::ALT_V), [](State& s) { s.Ver = 15; },
     [](State& s) { s.Ver = 10; }},
    // R1 and R2: the one stepped becomes the given one.
    {"1 raises ir1, R1 given", key('1'), [](State& s) { s.w_anz = 1; },
     [](State& s) { s.ir1 = 62; s.w_anz = 2; }},
    {"1 at 85 under E12 stays", key('1'), [](State& s) { s.ir1 = 85; }, none},
    {"1 at 85 under E24 goes on", key('1'), [](State& s) { e24(s); s.ir1 = 85; },
     [](State& s) { s.ir1 = 86; }},
    {"1 at 169 under E24 stays", key('1'), [](State& s) { e24(s); s.ir1 = 169; }, none},
    {"Alt+1 lowers ir1, R1 given", ext(scan::ALT_1), [](State& s) { s.w_anz = 1; },
     [](State& s) { s.ir1 = 60; s.w_anz = 2; }},
    {"Alt+1 at 0 stays", ext(scan::ALT_1), [](State& s) { s.ir1 = 0; }, none},
    {"2 raises ir2, R2 given", key('2'), none, [](State& s) { s.ir2 = 53; s.w_anz = 1; }},
    {"2 at 85 under E12 still makes R2 given", key('2'), [](State& s) { s.ir2 = 85; },
     [](State& s) { s.w_anz = 1; }},
    {"2 at 169 under E24 stays", key('2'), [](State& s) { e24(s); s.ir2 = 169; },
     [](State& s) { s.w_anz = 1; }},
    {"Alt+2 lowers ir2, R2 given", ext(scan::ALT_2), none,
     [](State& s) { s.ir2 = 51; s.w_anz = 1; }},
    {"Alt+2 at 0 stays", ext(scan::ALT_2), [](State& s) { s.ir2 = 0; },
     [](State& s) { s.w_anz = 1; }},
    // Rc and Re.
    {"c raises irc", key('c'), none, [](State& s) { s.irc = 46; }},
    {"C raises irc", key('C'), none, [](State& s) { s.irc = 46; }},
    {"c at 85 under E12 stays", key('c'), [](State& s) { s.irc = 85; }, none},
    {"c at 169 under E24 stays", key('c'), [](State& s) { e24(s); s.irc = 169; }, none},
    {"Alt+C lowers irc", ext(scan::ALT_C), none, [](State& s) { s.irc = 44; }},
    {"Alt+C at 0 stays", ext(scan::ALT_C), [](State& s) { s.irc = 0; }, none},
    {"e raises ire", key('e'), none, [](State& s) { s.ire = 32; }},
    {"E raises ire", key('E'), none, [](State& s) { s.ire = 32; }},
    {"e at 85 under E12 stays", key('e'), [](State& s) { s.ire = 85; }, none},
    {"e under E24 goes past 85", key('e'), [](State& s) { e24(s); s.ire = 120; },
     [](State& s) { s.ire = 121; }},
    {"e at 169 under E24 stays", key('e'), [](State& s) { e24(s); s.ire = 169; }, none},
    {"Alt+E lowers ire", ext(scan::ALT_E), none, [](State& s) { s.ire = 30; }},
    {"Alt+E at 0 stays", ext(scan::ALT_E), [](State& s) { s.ire = 0; }, none},
    // Trimmer, 0 to 10 in either series.
    {"p raises irp", key('p'), none, [](State& s) { s.irp = 1; }},
    {"P raises irp", key('P'), none, [](State& s) { s.irp = 1; }},
    {"p at 10 stays", key('p'), [](State& s) { s.irp = 10; }, none},
    {"p at 10 under E24 stays", key('p'), [](State& s) { e24(s); s.irp = 10; }, none},
    {"Alt+P lowers irp", ext(scan::ALT_P), [](State& s) { s.irp = 10; },
     [](State& s) { s.irp = 9; }},
    {"Alt+P at 0 stays", ext(scan::ALT_P), none, none},
    // Collector voltage: J sets it by hand, H back to half the supply.
    {"j goes by hand and raises Uc", key('j'), none,
     [](State& s) { s.w_anzj = 2; s.Uc += 0.05; }},
    {"J goes by hand and raises Uc", key('J'), none,
     [](State& s) { s.w_anzj = 2; s.Uc += 0.05; }},
    {"j stops at Ub - 0.5", key('j'), [](State& s) { by_hand(s); s.Uc = 4.47; },
     [](State& s) { s.Uc = s.Ub - 0.5; }},
    {"Alt+J goes by hand and lowers Uc", ext(scan::ALT_J), none,
     [](State& s) { s.w_anzj = 2; s.Uc -= 0.05; }},
    {"Alt+J stops at 0.5", ext(scan::ALT_J), [](State& s) { by_hand(s); s.Uc = 0.52; },
     [](State& s) { s.Uc = 0.5; }},
    {"h puts Uc at Ub / 2", key('h'), [](State& s) { by_hand(s); s.Ub = 7.3; s.Uc = 1; },
     [](State& s) { s.w_anzj = 1; s.Uc = s.Ub / 2; }},
    {"H puts Uc at Ub / 2", key('H'), [](State& s) { by_hand(s); s.Uc = 1; },
     [](State& s) { s.w_anzj = 1; s.Uc = 2.5; }},
    {"Alt+H puts Uc at Ub / 2", ext(scan::ALT_H), [](State& s) { by_hand(s); s.Uc = 1; },
     [](State& s) { s.w_anzj = 1; s.Uc = 2.5; }},
    // Series switch: every fixed resistor moves, the trimmer stays.
    {"i to E24 keeps the values", key('i'), [](State& s) { s.irp = 7; },
     [](State& s) { s.reihe = 2; s.ir1 = 121; s.ir2 = 103; s.irc = 89; s.ire = 61; }},
    {"I to E24, ends of the table", key('I'),
     [](State& s) { s.ir1 = 0; s.ir2 = 85; s.irc = 1; s.ire = 84; },
     [](State& s) { s.reihe = 2; s.ir2 = 169; s.ire = 167; }},
    {"Alt+I to E24", ext(scan::ALT_I), none,
     [](State& s) { s.reihe = 2; s.ir1 = 121; s.ir2 = 103; s.irc = 89; s.ire = 61; }},
    {"i under E24 changes no index", key('i'),
     [](State& s) { e24(s); s.ir1 = 2; s.ir2 = 168; s.irc = 100; s.ire = 7; }, none},
    {"w to E12, next larger where E12 lacks the value", key('w'),
     [](State& s) { e24(s); s.ir1 = 2; s.ir2 = 168; s.irc = 121; s.ire = 0; s.irp = 3; },
     [](State& s) { s.reihe = 1; s.ir1 = 2; s.ir2 = 85; s.irc = 61; s.ire = 0; }},
    {"W to E12", key('W'), [](State& s) { e24(s); s.ir1 = 169; s.ir2 = 50; s.irc = 1; s.ire = 24; },
     [](State& s) { s.reihe = 1; s.ir1 = 85; s.ir2 = 26; s.irc = 1; s.ire = 13; }},
    {"Alt+W to E12", ext(scan::ALT_W), [](State& s) { e24(s); s.ir1 = 121; },
     [](State& s) { s.reihe = 1; s.ir1 = 61; s.ir2 = 27; s.irc = 23; s.ire = 16; }},
    {"w under E12 changes no index", key('w'), [](State& s) { s.ir1 = 3; }, none},
};

class KeyStep : public KeyTable, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyStep, ChangesItsQuantityOnly) {
    State start = defaults_state();
    GetParam().start(start);
    State want = start;
    GetParam().expect(want);
    load(start);
    ASSERT_TRUE(press(GetParam().key)) << "no row for this key";
    EXPECT_TRUE(same_bits(want, capture()));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyStep, ::testing::ValuesIn(CASES), testing_support::CaseName());

// The limits hold over many presses, and steps are never snapped to the grid.
TEST_F(KeyTable, TwentyAltJFromTheDefaults) {
    load(defaults_state());
    long double uc = 2.5;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(press(ext(scan::ALT_J)));
        uc -= 0.05;
    }
    EXPECT_TRUE(same_bits(vardek::Uc, uc));
    EXPECT_NEAR(static_cast<double>(vardek::Uc), 1.5, 1e-12);
    for (int i = 0; i < 40; ++i) press(ext(scan::ALT_J));
    EXPECT_TRUE(same_bits(vardek::Uc, 0.5));
}

TEST_F(KeyTable, HandSetUcHoldsUbDown) {
    load(defaults_state());
    press(key('j'));
    for (int i = 0; i < 40; ++i) press(ext(scan::ALT_B));
    EXPECT_TRUE(same_bits(vardek::Ub, vardek::Uc + 0.5));
    EXPECT_NEAR(static_cast<double>(vardek::Ub), 3.05, 1e-12);
}

// Every E12 value stands in E24: over there and back each index returns.
TEST_F(KeyTable, SeriesSwitchKeepsEveryE12Value) {
    for (int i = 0; i <= shell::E12_LAST; ++i) {
        State s = defaults_state();
        s.ir1 = s.ir2 = s.irc = s.ire = i;
        load(s);
        press(key('i'));
        for (long double idx : {vardek::ir1, vardek::ir2, vardek::irc, vardek::ire})
            ASSERT_TRUE(same_bits(wert24(idx), wert12(i))) << "E12 index " << i;
        press(key('w'));
        EXPECT_TRUE(same_bits(s, capture())) << "E12 index " << i;
    }
}

// E24 to E12: the first E12 value not below the old one.
TEST_F(KeyTable, SeriesSwitchToE12RoundsUp) {
    for (int i = 0; i <= shell::E24_LAST; ++i) {
        State s = defaults_state();
        s.reihe = 2;
        s.ir1 = s.ir2 = s.irc = s.ire = i;
        load(s);
        press(key('w'));
        for (long double idx : {vardek::ir1, vardek::ir2, vardek::irc, vardek::ire}) {
            ASSERT_GE(wert12(idx), wert24(i)) << "E24 index " << i;
            if (idx > 0) {
                ASSERT_LT(wert12(idx - 1), wert24(i)) << "E24 index " << i;
            }
        }
    }
}

TEST_F(KeyTable, ITwiceConvertsOnce) {
    State s = defaults_state();
    s.reihe = 1;
    load(s);
    press(key('i'));
    const State once = capture();
    press(key('i'));
    EXPECT_TRUE(same_bits(once, capture()));
    EXPECT_EQ(once.reihe, 2);
}

// E24 to E12 and back moves an E24-only value one step up.
TEST_F(KeyTable, RoundTripFromE24) {
    State s = defaults_state();
    s.reihe = 2;
    s.ir1 = 2;
    s.ir2 = 3;
    load(s);
    press(key('w'));
    press(key('i'));
    EXPECT_TRUE(same_bits(vardek::ir1, 3));
    EXPECT_TRUE(same_bits(vardek::ir2, 3));
}

TEST_F(KeyTable, SeriesSwitchShowsItsLabel) {
    load(defaults_state());
    vardek::drawing();
    press(key('i'));
    EXPECT_TRUE(field_shows(shell::screen(), LABEL, "E24"));
    press(key('w'));
    EXPECT_TRUE(field_shows(shell::screen(), LABEL, "E12"));
}

// The table holds these keys and no others.
TEST_F(KeyTable, HoldsExactlyItsKeys) {
    const std::string plain = "BbUuVv12CcEePpJjHhIiWw";
    const std::set<int> scans = {17, 18, 22, 23, 25, 35, 36, 46, 47, 48, 120, 121};
    const shell::Program& p = shell::the_program();
    for (int c = 1; c < 256; ++c) {
        const bool listed = plain.find(static_cast<char>(c)) != std::string::npos;
        EXPECT_EQ(shell::find_key(p, static_cast<std::uint8_t>(c), false) != nullptr, listed)
            << "plain code " << c;
        EXPECT_EQ(shell::find_key(p, static_cast<std::uint8_t>(c), true) != nullptr,
                  scans.count(c) == 1)
            << "scan code " << c;
    }
}

}  // namespace
}  // namespace vardek_test
