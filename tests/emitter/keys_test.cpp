// The key table: each key's step and limits, the mode changes, which
// resistors the series switch moves, and the keys that are not in the table.
#include <gtest/gtest.h>

#include <string>

#include "emitter/vardek.h"
#include "shell/console/keys.h"
#include "tests/emitter/support.h"
#include "tests/support/checks.h"
#include "tests/support/test_name.h"
#include "shell/real/real.h"

namespace vardek_test {
namespace {

namespace scan = shell::scan;
using shell::Key;

class Keys : public StateTest {};

void e24(State& s) { s.reihe = 2; }
void by_hand(State& s) { s.w_anzj = 2; }

// clang-format off
const KeyCase CASES[] = {
    // Supply voltage, 0.1 V steps, 1 to 100 V.
    {"b raises Ub", key('b'), none, [](State& s) { s.Ub += 0.1; }},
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
    {"u stops at 0.9", key('u'), [](State& s) { s.Ube = 0.895; }, [](State& s) { s.Ube = 0.9; }},
    {"Alt+U lowers Ube", ext(scan::ALT_U), none, [](State& s) { s.Ube -= 0.01; }},
    {"Alt+U stops at 0.55", ext(scan::ALT_U), [](State& s) { s.Ube = 0.555; },
     [](State& s) { s.Ube = 0.55; }},
    // Current gain, steps of 10, 10 to 1000.
    {"v raises Ver", key('v'), none, [](State& s) { s.Ver = 410; }},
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
    {"c at 85 under E12 stays", key('c'), [](State& s) { s.irc = 85; }, none},
    {"c at 169 under E24 stays", key('c'), [](State& s) { e24(s); s.irc = 169; }, none},
    {"Alt+C lowers irc", ext(scan::ALT_C), none, [](State& s) { s.irc = 44; }},
    {"Alt+C at 0 stays", ext(scan::ALT_C), [](State& s) { s.irc = 0; }, none},
    {"e raises ire", key('e'), none, [](State& s) { s.ire = 32; }},
    {"e at 85 under E12 stays", key('e'), [](State& s) { s.ire = 85; }, none},
    {"e under E24 goes past 85", key('e'), [](State& s) { e24(s); s.ire = 120; },
     [](State& s) { s.ire = 121; }},
    {"e at 169 under E24 stays", key('e'), [](State& s) { e24(s); s.ire = 169; }, none},
    {"Alt+E lowers ire", ext(scan::ALT_E), none, [](State& s) { s.ire = 30; }},
    {"Alt+E at 0 stays", ext(scan::ALT_E), [](State& s) { s.ire = 0; }, none},
    // Trimmer, 0 to 10 in either series.
    {"p raises irp", key('p'), none, [](State& s) { s.irp = 1; }},
    {"p at 10 stays", key('p'), [](State& s) { s.irp = 10; }, none},
    {"p at 10 under E24 stays", key('p'), [](State& s) { e24(s); s.irp = 10; }, none},
    {"Alt+P lowers irp", ext(scan::ALT_P), [](State& s) { s.irp = 10; },
     [](State& s) { s.irp = 9; }},
    {"Alt+P at 0 stays", ext(scan::ALT_P), none, none},
    // Collector voltage: J sets it by hand, H back to half the supply.
    {"j goes by hand and raises Uc", key('j'), none,
     [](State& s) { s.w_anzj = 2; s.Uc += 0.05; }},
    {"j stops at Ub - 0.5", key('j'), [](State& s) { by_hand(s); s.Uc = 4.47; },
     [](State& s) { s.Uc = s.Ub - 0.5; }},
    {"Alt+J goes by hand and lowers Uc", ext(scan::ALT_J), none,
     [](State& s) { s.w_anzj = 2; s.Uc -= 0.05; }},
    {"Alt+J stops at 0.5", ext(scan::ALT_J), [](State& s) { by_hand(s); s.Uc = 0.52; },
     [](State& s) { s.Uc = 0.5; }},
    {"h puts Uc at Ub / 2", key('h'), [](State& s) { by_hand(s); s.Ub = 7.3; s.Uc = 1; },
     [](State& s) { s.w_anzj = 1; s.Uc = s.Ub / 2; }},
    {"Alt+H puts Uc at Ub / 2", ext(scan::ALT_H), [](State& s) { by_hand(s); s.Uc = 1; },
     [](State& s) { s.w_anzj = 1; s.Uc = 2.5; }},
    // Series switch (the shell's tests go through it in full): R1, R2, Rc
    // and Re move, the trimmer stays.
    {"i moves R1 R2 Rc Re to E24, not Rp", key('i'), [](State& s) { s.irp = 7; },
     [](State& s) { s.reihe = 2; s.ir1 = 121; s.ir2 = 103; s.irc = 89; s.ire = 61; }},
};
// clang-format on

class KeySteps : public StateTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySteps, ChangeTheStateAsTheTableSays) {
    State start = defaults_state();
    GetParam().start(start);
    State want = start;
    GetParam().expect(want);
    load(start);
    ASSERT_TRUE(press(GetParam().key));
    EXPECT_TRUE(same_bits(want, capture()));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySteps, ::testing::ValuesIn(CASES), testing_support::CaseName());

// The cases start from the defaults as written down here; the program's own
// are those after the first results pass.
TEST_F(Keys, CasesStartFromTheProgramsDefaults) {
    schematic_with({});
    EXPECT_TRUE(same_bits(defaults_state(), capture()));
}

// The limits hold over many presses, and steps are never snapped to the grid.
TEST_F(Keys, TwentyAltJFromTheDefaults) {
    load(defaults_state());
    Real uc = 2.5;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(press(ext(scan::ALT_J)));
        uc -= 0.05;
    }
    EXPECT_TRUE(same_bits(vardek::Uc, uc));
    EXPECT_NEAR(static_cast<double>(vardek::Uc), 1.5, 1e-12);
    for (int i = 0; i < 40; ++i) press(ext(scan::ALT_J));
    EXPECT_TRUE(same_bits(vardek::Uc, 0.5));
}

TEST_F(Keys, HandSetUcHoldsUbDown) {
    load(defaults_state());
    press(key('j'));
    for (int i = 0; i < 40; ++i) press(ext(scan::ALT_B));
    EXPECT_TRUE(same_bits(vardek::Ub, vardek::Uc + 0.5));
    EXPECT_NEAR(static_cast<double>(vardek::Ub), 3.05, 1e-12);
}

// The table holds these keys and no others; a capital runs the row of its
// small letter, and Alt+H, Alt+I and Alt+W that of h, i and w.
TEST_F(Keys, AnswersExactlyItsKeys) {
    EXPECT_TRUE(testing_support::table_answers(
        shell::the_program(), "buv12cepjhiw",
        {scan::ALT_B, scan::ALT_U, scan::ALT_V, scan::ALT_1, scan::ALT_2, scan::ALT_C, scan::ALT_E,
         scan::ALT_P, scan::ALT_J, scan::ALT_H, scan::ALT_I, scan::ALT_W},
        "hiw"));
}

}  // namespace
}  // namespace vardek_test
