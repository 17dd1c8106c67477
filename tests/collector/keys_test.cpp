// The key table: each key's step, its limit and the mode it selects, and the
// series switch; every case compares the whole state after the key.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/console/keys.h"
#include "tests/collector/support.h"
#include "tests/support/checks.h"
#include "shell/real/real.h"

using namespace solmir_test;
namespace scan = shell::scan;
namespace s = solmir;

namespace {

struct State {
    Real Ub, Ue, Ube, Ver, ir1, ir2, ire, irp, h_ir1, h_ir2, h_ire;
    std::uint8_t reihe, w_anzj, w_anze, w_anzr;
    friend bool operator==(const State&, const State&) = default;
};

State take() {
    return {s::Ub,    s::Ue,    s::Ube,   s::Ver,   s::ir1,    s::ir2,    s::ire,   s::irp,
            s::h_ir1, s::h_ir2, s::h_ire, s::reihe, s::w_anzj, s::w_anze, s::w_anzr};
}

void put(const State& v) {
    s::Ub = v.Ub, s::Ue = v.Ue, s::Ube = v.Ube, s::Ver = v.Ver;
    s::ir1 = v.ir1, s::ir2 = v.ir2, s::ire = v.ire, s::irp = v.irp;
    s::h_ir1 = v.h_ir1, s::h_ir2 = v.h_ir2, s::h_ire = v.h_ire;
    s::reihe = v.reihe, s::w_anzj = v.w_anzj, s::w_anze = v.w_anze, s::w_anzr = v.w_anzr;
}

void PrintTo(const State& v, std::ostream* os) {
    char buf[400];
    std::snprintf(buf, sizeof buf,
                  "Ub=%.17g Ue=%.17g Ube=%.17g Ver=%g ir1=%g ir2=%g ire=%g irp=%g "
                  "h=%g/%g/%g reihe=%d j=%d e=%d r=%d",
                  double(v.Ub), double(v.Ue), double(v.Ube), double(v.Ver), double(v.ir1),
                  double(v.ir2), double(v.ire), double(v.irp), double(v.h_ir1), double(v.h_ir2),
                  double(v.h_ire), v.reihe, v.w_anzj, v.w_anze, v.w_anzr);
    *os << buf;
}

// The state as the first results pass leaves it: the defaults, Ue = Ub / 2.
State start() {
    fresh_state();
    s::Ue = s::Ub / 2;
    return take();
}

using Edit = void (*)(State&);

struct KeyCase {
    const char* name;
    Edit before;  // applied to start()
    shell::Key key;
    Edit after;  // applied to the state before the key gives the state after it
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.name; }

// Decimal steps are the double values, widened, as in the program.
const Real TENTH = 0.1, HUNDREDTH = 0.01, TWENTIETH = 0.05;

const KeyCase CASES[] = {
    // Supply voltage
    {"b raises Ub", [](State&) {}, key('b'), [](State& v) { v.Ub += TENTH; }},
    {"b stops at 100", [](State& v) { v.Ub = 99.95; }, key('b'), [](State& v) { v.Ub = 100; }},
    {"b at 100 stays", [](State& v) { v.Ub = 100; }, key('b'), [](State&) {}},
    {"Alt+B lowers Ub", [](State&) {}, ext(scan::ALT_B), [](State& v) { v.Ub -= TENTH; }},
    {"Alt+B half supply stops at 1", [](State& v) { v.Ub = 1.05; }, ext(scan::ALT_B),
     [](State& v) { v.Ub = 1; }},
    {"Alt+B half supply ignores Ue", [](State& v) { v.Ub = 1.05, v.Ue = 3; }, ext(scan::ALT_B),
     [](State& v) { v.Ub = 1; }},
    {"Alt+B by hand lowers Ub", [](State& v) { v.w_anzj = 2, v.Ue = 2; }, ext(scan::ALT_B),
     [](State& v) { v.Ub -= TENTH; }},
    {"Alt+B by hand stops at Ue + Ube + 0.5", [](State& v) { v.w_anzj = 2, v.Ue = 2, v.Ub = 3.15; },
     ext(scan::ALT_B), [](State& v) { v.Ub = v.Ue + v.Ube + 0.5; }},

    // Base-emitter voltage
    {"u raises Ube", [](State&) {}, key('u'), [](State& v) { v.Ube += HUNDREDTH; }},
    {"u stops at 0.9", [](State& v) { v.Ube = 0.895; }, key('u'), [](State& v) { v.Ube = 0.9; }},
    // Against the margin to the supply the step is taken back: a clamp
    // would leave 0.605 here.
    {"u takes its step back at the margin", [](State& v) { v.Ub = 2, v.Ue = 0.895; }, key('u'),
     [](State& v) { v.Ube = (v.Ube + HUNDREDTH) - HUNDREDTH; }},
    {"u just below the margin steps", [](State& v) { v.Ub = 2, v.Ue = 0.885; }, key('u'),
     [](State& v) { v.Ube += HUNDREDTH; }},
    {"Alt+U lowers Ube", [](State&) {}, ext(scan::ALT_U), [](State& v) { v.Ube -= HUNDREDTH; }},
    {"Alt+U stops at 0.55", [](State& v) { v.Ube = 0.555; }, ext(scan::ALT_U),
     [](State& v) { v.Ube = 0.55; }},

    // Current gain
    {"v raises Ver by 10", [](State&) {}, key('v'), [](State& v) { v.Ver = 410; }},
    {"v stops at 1000", [](State& v) { v.Ver = 995; }, key('v'), [](State& v) { v.Ver = 1000; }},
    {"Alt+V lowers Ver by 10", [](State&) {}, ext(scan::ALT_V), [](State& v) { v.Ver = 390; }},
    {"Alt+V stops at 10", [](State& v) { v.Ver = 10; }, ext(scan::ALT_V), [](State&) {}},

    // Divider: the key makes its resistor the given one
    {"1 steps R1", [](State&) {}, key('1'), [](State& v) { v.ir1 = 66; }},
    {"1 with R2 given makes R1 the given one", [](State& v) { v.w_anzr = 1; }, key('1'),
     [](State& v) { v.w_anzr = 2, v.ir1 = 66; }},
    {"1 stops at 85 in E12", [](State& v) { v.ir1 = 85; }, key('1'), [](State&) {}},
    {"1 stops at 169 in E24", [](State& v) { v.reihe = 2, v.ir1 = 169; }, key('1'), [](State&) {}},
    {"Alt+1 lowers R1", [](State& v) { v.w_anzr = 1; }, ext(scan::ALT_1),
     [](State& v) { v.w_anzr = 2, v.ir1 = 64; }},
    {"Alt+1 stops at 0", [](State& v) { v.ir1 = 0; }, ext(scan::ALT_1), [](State&) {}},
    {"2 makes R2 the given one and steps it", [](State&) {}, key('2'),
     [](State& v) { v.w_anzr = 1, v.ir2 = 69; }},
    {"2 stops at 85 in E12", [](State& v) { v.ir2 = 85; }, key('2'),
     [](State& v) { v.w_anzr = 1; }},
    {"2 goes past 85 in E24", [](State& v) { v.reihe = 2, v.ir2 = 85; }, key('2'),
     [](State& v) { v.w_anzr = 1, v.ir2 = 86; }},
    {"Alt+2 lowers R2", [](State&) {}, ext(scan::ALT_2),
     [](State& v) { v.w_anzr = 1, v.ir2 = 67; }},
    {"Alt+2 stops at 0", [](State& v) { v.ir2 = 0; }, ext(scan::ALT_2),
     [](State& v) { v.w_anzr = 1; }},

    // Emitter resistor: the key selects its resistor, then steps it
    {"e steps the fixed resistor", [](State&) {}, key('e'), [](State& v) { v.ire = 50; }},
    {"e in trimmer mode selects the fixed resistor and steps it", [](State& v) { v.w_anze = 1; },
     key('e'), [](State& v) { v.w_anze = 2, v.ire = 50; }},
    {"e stops at 85 in E12", [](State& v) { v.ire = 85; }, key('e'), [](State&) {}},
    {"e goes past 85 in E24", [](State& v) { v.reihe = 2, v.ire = 85; }, key('e'),
     [](State& v) { v.ire = 86; }},
    {"e stops at 169 in E24", [](State& v) { v.reihe = 2, v.ire = 169; }, key('e'), [](State&) {}},
    {"Alt+E lowers the fixed resistor", [](State&) {}, ext(scan::ALT_E),
     [](State& v) { v.ire = 48; }},
    {"Alt+E at 0 stays but selects the fixed resistor", [](State& v) { v.w_anze = 1, v.ire = 0; },
     ext(scan::ALT_E), [](State& v) { v.w_anze = 2; }},
    {"p selects the trimmer and steps it", [](State&) {}, key('p'),
     [](State& v) { v.w_anze = 1, v.irp = 8; }},
    {"p at 10 stays but selects the trimmer", [](State& v) { v.irp = 10; }, key('p'),
     [](State& v) { v.w_anze = 1; }},
    {"Alt+P selects the trimmer and lowers it", [](State&) {}, ext(scan::ALT_P),
     [](State& v) { v.w_anze = 1, v.irp = 6; }},
    {"Alt+P stops at 0", [](State& v) { v.w_anze = 1, v.irp = 0; }, ext(scan::ALT_P),
     [](State&) {}},

    // Emitter voltage
    {"j goes to hand-set mode and steps from Ub / 2", [](State&) {}, key('j'),
     [](State& v) { v.w_anzj = 2, v.Ue += TWENTIETH; }},
    {"j stops at Ub - Ube - 0.5", [](State& v) { v.w_anzj = 2, v.Ue = 3.88; }, key('j'),
     [](State& v) { v.Ue = (v.Ub - v.Ube) - 0.5; }},
    {"Alt+J goes to hand-set mode and lowers Ue", [](State&) {}, ext(scan::ALT_J),
     [](State& v) { v.w_anzj = 2, v.Ue -= TWENTIETH; }},
    {"Alt+J stops at 0.5", [](State& v) { v.w_anzj = 2, v.Ue = 0.52; }, ext(scan::ALT_J),
     [](State& v) { v.Ue = 0.5; }},
    {"h returns to half the supply", [](State& v) { v.w_anzj = 2, v.Ue = 3.3, v.Ub = 7.1; },
     key('h'), [](State& v) { v.w_anzj = 1, v.Ue = v.Ub / 2; }},
    {"Alt+H returns to half the supply", [](State& v) { v.w_anzj = 2, v.Ue = 0.5; },
     ext(scan::ALT_H), [](State& v) { v.w_anzj = 1, v.Ue = v.Ub / 2; }},

    // Series switch (the shell's tests go through it in full): R1, R2 and
    // Re move, each keeping its old value in its scratch value; the trimmer
    // stays.
    {"i moves R1 R2 Re to E24, not Rp", [](State& v) { v.irp = 3; }, key('i'),
     [](State& v) {
         v.reihe = 2, v.ir1 = 129, v.ir2 = 135, v.ire = 97;
         v.h_ir1 = 220000, v.h_ir2 = 390000, v.h_ire = 10000;
     }},
};

class KeySteps : public StateTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySteps, ChangeTheStateAsTheTableSays) {
    State before = start();
    GetParam().before(before);
    put(before);
    State expected = before;
    GetParam().after(expected);
    press(GetParam().key);
    EXPECT_EQ(take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeySteps, ::testing::ValuesIn(CASES), testing_support::CaseName());

class Keys : public StateTest {};

// Stepping to a limit over many presses lands on the limit itself.
TEST_F(Keys, UeRisesToExactlyTheMarginAndStops) {
    put(start());
    for (int k = 0; k < 40; ++k) press(key('j'));
    const Real limit = (s::Ub - s::Ube) - 0.5;
    EXPECT_EQ(s::Ue, limit);
    press(key('j'));
    EXPECT_EQ(s::Ue, limit);
    for (int k = 0; k < 100; ++k) press(ext(scan::ALT_J));
    EXPECT_EQ(s::Ue, 0.5);
}

TEST_F(Keys, ResistorKeysRunTheWholeTableInBothSeries) {
    put(start());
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
