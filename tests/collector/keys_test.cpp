// The key table: each key's step, its limit and the mode it selects, and the
// series switch; every case compares the whole state after the key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/console/keys.h"
#include "tests/collector/support.h"
#include "tests/support/checks.h"
#include "shell/real/real.h"

namespace solmir_test {
namespace {

namespace scan = shell::scan;
namespace s = solmir;

class Keys : public StateTest {};

// Decimal steps are the double values, widened, as in the program.
const Real TENTH = 0.1, HUNDREDTH = 0.01, TWENTIETH = 0.05;

const KeyCase CASES[] = {
    // Supply voltage
    {"b raises Ub", key('b'), none, [](State& v) { v.Ub += TENTH; }},
    {"b stops at 100", key('b'), [](State& v) { v.Ub = 99.95; }, [](State& v) { v.Ub = 100; }},
    {"b at 100 stays", key('b'), [](State& v) { v.Ub = 100; }, none},
    {"Alt+B lowers Ub", ext(scan::ALT_B), none, [](State& v) { v.Ub -= TENTH; }},
    {"Alt+B half supply stops at 1", ext(scan::ALT_B), [](State& v) { v.Ub = 1.05; },
     [](State& v) { v.Ub = 1; }},
    {"Alt+B half supply ignores Ue", ext(scan::ALT_B), [](State& v) { v.Ub = 1.05, v.Ue = 3; },
     [](State& v) { v.Ub = 1; }},
    {"Alt+B by hand lowers Ub", ext(scan::ALT_B), [](State& v) { v.w_anzj = 2, v.Ue = 2; },
     [](State& v) { v.Ub -= TENTH; }},
    {"Alt+B by hand stops at Ue + Ube + 0.5", ext(scan::ALT_B),
     [](State& v) { v.w_anzj = 2, v.Ue = 2, v.Ub = 3.15; },
     [](State& v) { v.Ub = v.Ue + v.Ube + 0.5; }},

    // Base-emitter voltage
    {"u raises Ube", key('u'), none, [](State& v) { v.Ube += HUNDREDTH; }},
    {"u stops at 0.9", key('u'), [](State& v) { v.Ube = 0.895; }, [](State& v) { v.Ube = 0.9; }},
    // Against the margin to the supply the step is taken back: a clamp
    // would leave 0.605 here.
    {"u takes its step back at the margin", key('u'), [](State& v) { v.Ub = 2, v.Ue = 0.895; },
     [](State& v) { v.Ube = (v.Ube + HUNDREDTH) - HUNDREDTH; }},
    {"u just below the margin steps", key('u'), [](State& v) { v.Ub = 2, v.Ue = 0.885; },
     [](State& v) { v.Ube += HUNDREDTH; }},
    {"Alt+U lowers Ube", ext(scan::ALT_U), none, [](State& v) { v.Ube -= HUNDREDTH; }},
    {"Alt+U stops at 0.55", ext(scan::ALT_U), [](State& v) { v.Ube = 0.555; },
     [](State& v) { v.Ube = 0.55; }},

    // Current gain
    {"v raises Ver by 10", key('v'), none, [](State& v) { v.Ver = 410; }},
    {"v stops at 1000", key('v'), [](State& v) { v.Ver = 995; }, [](State& v) { v.Ver = 1000; }},
    {"Alt+V lowers Ver by 10", ext(scan::ALT_V), none, [](State& v) { v.Ver = 390; }},
    {"Alt+V stops at 10", ext(scan::ALT_V), [](State& v) { v.Ver = 10; }, none},

    // Divider: the key makes its resistor the given one
    {"1 steps R1", key('1'), none, [](State& v) { v.ir1 = 66; }},
    {"1 with R2 given makes R1 the given one", key('1'), [](State& v) { v.w_anzr = 1; },
     [](State& v) { v.w_anzr = 2, v.ir1 = 66; }},
    {"1 stops at 85 in E12", key('1'), [](State& v) { v.ir1 = 85; }, none},
    {"1 stops at 169 in E24", key('1'), [](State& v) { v.reihe = 2, v.ir1 = 169; }, none},
    {"Alt+1 lowers R1", ext(scan::ALT_1), [](State& v) { v.w_anzr = 1; },
     [](State& v) { v.w_anzr = 2, v.ir1 = 64; }},
    {"Alt+1 stops at 0", ext(scan::ALT_1), [](State& v) { v.ir1 = 0; }, none},
    {"2 makes R2 the given one and steps it", key('2'), none,
     [](State& v) { v.w_anzr = 1, v.ir2 = 69; }},
    {"2 stops at 85 in E12", key('2'), [](State& v) { v.ir2 = 85; },
     [](State& v) { v.w_anzr = 1; }},
    {"2 goes past 85 in E24", key('2'), [](State& v) { v.reihe = 2, v.ir2 = 85; },
     [](State& v) { v.w_anzr = 1, v.ir2 = 86; }},
    {"Alt+2 lowers R2", ext(scan::ALT_2), none, [](State& v) { v.w_anzr = 1, v.ir2 = 67; }},
    {"Alt+2 stops at 0", ext(scan::ALT_2), [](State& v) { v.ir2 = 0; },
     [](State& v) { v.w_anzr = 1; }},

    // Emitter resistor: the key selects its resistor, then steps it
    {"e steps the fixed resistor", key('e'), none, [](State& v) { v.ire = 50; }},
    {"e in trimmer mode selects the fixed resistor and steps it", key('e'),
     [](State& v) { v.w_anze = 1; }, [](State& v) { v.w_anze = 2, v.ire = 50; }},
    {"e stops at 85 in E12", key('e'), [](State& v) { v.ire = 85; }, none},
    {"e goes past 85 in E24", key('e'), [](State& v) { v.reihe = 2, v.ire = 85; },
     [](State& v) { v.ire = 86; }},
    {"e stops at 169 in E24", key('e'), [](State& v) { v.reihe = 2, v.ire = 169; }, none},
    {"Alt+E lowers the fixed resistor", ext(scan::ALT_E), none, [](State& v) { v.ire = 48; }},
    {"Alt+E at 0 stays but selects the fixed resistor", ext(scan::ALT_E),
     [](State& v) { v.w_anze = 1, v.ire = 0; }, [](State& v) { v.w_anze = 2; }},
    {"p selects the trimmer and steps it", key('p'), none,
     [](State& v) { v.w_anze = 1, v.irp = 8; }},
    {"p at 10 stays but selects the trimmer", key('p'), [](State& v) { v.irp = 10; },
     [](State& v) { v.w_anze = 1; }},
    {"Alt+P selects the trimmer and lowers it", ext(scan::ALT_P), none,
     [](State& v) { v.w_anze = 1, v.irp = 6; }},
    {"Alt+P stops at 0", ext(scan::ALT_P), [](State& v) { v.w_anze = 1, v.irp = 0; }, none},

    // Emitter voltage
    {"j goes to hand-set mode and steps from Ub / 2", key('j'), none,
     [](State& v) { v.w_anzj = 2, v.Ue += TWENTIETH; }},
    {"j stops at Ub - Ube - 0.5", key('j'), [](State& v) { v.w_anzj = 2, v.Ue = 3.88; },
     [](State& v) { v.Ue = (v.Ub - v.Ube) - 0.5; }},
    {"Alt+J goes to hand-set mode and lowers Ue", ext(scan::ALT_J), none,
     [](State& v) { v.w_anzj = 2, v.Ue -= TWENTIETH; }},
    {"Alt+J stops at 0.5", ext(scan::ALT_J), [](State& v) { v.w_anzj = 2, v.Ue = 0.52; },
     [](State& v) { v.Ue = 0.5; }},
    {"h returns to half the supply", key('h'),
     [](State& v) { v.w_anzj = 2, v.Ue = 3.3, v.Ub = 7.1; },
     [](State& v) { v.w_anzj = 1, v.Ue = v.Ub / 2; }},
    {"Alt+H returns to half the supply", ext(scan::ALT_H),
     [](State& v) { v.w_anzj = 2, v.Ue = 0.5; }, [](State& v) { v.w_anzj = 1, v.Ue = v.Ub / 2; }},

    // Series switch (the shell's tests go through it in full): R1, R2 and
    // Re move, each keeping its old value in its scratch value; the trimmer
    // stays.
    {"i moves R1 R2 Re to E24, not Rp", key('i'), [](State& v) { v.irp = 3; },
     [](State& v) {
         v.reihe = 2, v.ir1 = 129, v.ir2 = 135, v.ire = 97;
         v.h_ir1 = 220000, v.h_ir2 = 390000, v.h_ire = 10000;
     }},
};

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

// Stepping to a limit over many presses lands on the limit itself.
TEST_F(Keys, UeRisesToExactlyTheMarginAndStops) {
    load(defaults_state());
    for (int k = 0; k < 40; ++k) press(key('j'));
    const Real limit = (s::Ub - s::Ube) - 0.5;
    EXPECT_EQ(s::Ue, limit);
    press(key('j'));
    EXPECT_EQ(s::Ue, limit);
    for (int k = 0; k < 100; ++k) press(ext(scan::ALT_J));
    EXPECT_EQ(s::Ue, 0.5);
}

TEST_F(Keys, ResistorKeysRunTheWholeTableInBothSeries) {
    load(defaults_state());
    for (int k = 0; k < 100; ++k) press(key('1'));
    EXPECT_EQ(s::ir1, 85);
    press(key('i'));
    EXPECT_EQ(s::ir1, 169);
    for (int k = 0; k < 200; ++k) press(ext(scan::ALT_1));
    EXPECT_EQ(s::ir1, 0);
}

// The table holds these keys and no others; a capital runs the row of its
// small letter, and Alt+H, Alt+I and Alt+W that of h, i and w.
TEST_F(Keys, AnswersExactlyItsKeys) {
    EXPECT_TRUE(testing_support::table_answers(
        shell::the_program(), "buvjhep12iw",
        {scan::ALT_B, scan::ALT_U, scan::ALT_V, scan::ALT_J, scan::ALT_H, scan::ALT_E, scan::ALT_P,
         scan::ALT_1, scan::ALT_2, scan::ALT_I, scan::ALT_W},
        "hiw"));
}

}  // namespace
}  // namespace solmir_test
