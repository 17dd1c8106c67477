// The key table: each key's step and limits, the keys that are not in the
// table, and the redraw; every case compares the whole state after the key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/console/keys.h"
#include "switching/tigrun.h"
#include "tests/support/keys.h"
#include "tests/support/checks.h"
#include "tests/support/script_host.h"
#include "tests/switching/support.h"
#include "shell/real/real.h"

namespace tigrun_test {
namespace {

namespace scan = shell::scan;
using shell::Key;

class Keys : public StateTest {};

// Decimal steps and limits are double values widened, as in the program.
const Real TENTH = 0.1;
const Real U_MIN = 0.8, UV_MIN = 0.9;

// clang-format off
const KeyCase CASES[] = {
    {"b raises Ub", key('b'), [](State& s) { s.Ub = 5.0; }, [](State& s) { s.Ub = 5.0 + TENTH; }},
    {"b stops at 100", key('b'), [](State& s) { s.Ub = 99.95; }, [](State& s) { s.Ub = 100; }},
    {"b at 100 stays", key('b'), [](State& s) { s.Ub = 100; }, [](State& s) { s.Ub = 100; }},
    {"Alt+B lowers Ub", ext(scan::ALT_B), [](State& s) { s.Ub = 5.0; }, [](State& s) { s.Ub = 5.0 - TENTH; }},
    {"Alt+B stops at 0.8", ext(scan::ALT_B), [](State& s) { s.Ub = 0.85; }, [](State& s) { s.Ub = U_MIN; }},
    {"Alt+B at 0.8 stays", ext(scan::ALT_B), [](State& s) { s.Ub = U_MIN; }, [](State& s) { s.Ub = U_MIN; }},
    {"v raises the gain", key('v'), [](State& s) { s.Ver = 400; }, [](State& s) { s.Ver = 410; }},
    {"v stops at 100000", key('v'), [](State& s) { s.Ver = 99995; }, [](State& s) { s.Ver = 100000; }},
    {"Alt+V lowers the gain", ext(scan::ALT_V), [](State& s) { s.Ver = 400; }, [](State& s) { s.Ver = 390; }},
    {"Alt+V stops at 10", ext(scan::ALT_V), [](State& s) { s.Ver = 15; }, [](State& s) { s.Ver = 10; }},
    {"Alt+V at 10 stays", ext(scan::ALT_V), [](State& s) { s.Ver = 10; }, [](State& s) { s.Ver = 10; }},
    {"r raises Rv", key('r'), [](State& s) { s.irv = 73; }, [](State& s) { s.irv = 74; }},
    {"r at 169 stays", key('r'), [](State& s) { s.irv = 169; }, [](State& s) { s.irv = 169; }},
    {"Alt+R lowers Rv", ext(scan::ALT_R), [](State& s) { s.irv = 73; }, [](State& s) { s.irv = 72; }},
    {"Alt+R at 0 stays", ext(scan::ALT_R), [](State& s) { s.irv = 0; }, [](State& s) { s.irv = 0; }},
    {"Up adds 1", ext(scan::UP), [](State& s) { s.Rc = 1000; }, [](State& s) { s.Rc = 1001; }},
    {"Down takes 1", ext(scan::DOWN), [](State& s) { s.Rc = 1000; }, [](State& s) { s.Rc = 999; }},
    {"Alt+Up adds 10", ext(scan::ALT_UP), [](State& s) { s.Rc = 1000; }, [](State& s) { s.Rc = 1010; }},
    {"Alt+Down takes 10", ext(scan::ALT_DOWN), [](State& s) { s.Rc = 1000; }, [](State& s) { s.Rc = 990; }},
    {"Ctrl+Up adds 1000", ext(scan::CTRL_UP), [](State& s) { s.Rc = 1000; }, [](State& s) { s.Rc = 2000; }},
    {"Ctrl+Down takes 1000", ext(scan::CTRL_DOWN), [](State& s) { s.Rc = 2500; }, [](State& s) { s.Rc = 1500; }},
    {"Ctrl+Down from 500 stops at 1", ext(scan::CTRL_DOWN), [](State& s) { s.Rc = 500; }, [](State& s) { s.Rc = 1; }},
    {"Ctrl+Up from 1 gives 1001", ext(scan::CTRL_UP), [](State& s) { s.Rc = 1; }, [](State& s) { s.Rc = 1001; }},
    {"Alt+Up from 999995 stops at 1000000", ext(scan::ALT_UP), [](State& s) { s.Rc = 999995; }, [](State& s) { s.Rc = 1000000; }},
    {"Ctrl+Up stops at 1000000", ext(scan::CTRL_UP), [](State& s) { s.Rc = 999500; }, [](State& s) { s.Rc = 1000000; }},
    {"Up at 1000000 stays", ext(scan::UP), [](State& s) { s.Rc = 1000000; }, [](State& s) { s.Rc = 1000000; }},
    {"Down at 1 stays", ext(scan::DOWN), [](State& s) { s.Rc = 1; }, [](State& s) { s.Rc = 1; }},
    {"Alt+Down from 5 stops at 1", ext(scan::ALT_DOWN), [](State& s) { s.Rc = 5; }, [](State& s) { s.Rc = 1; }},
    {"Rc is not snapped to the step", ext(scan::ALT_UP), [](State& s) { s.Rc = 1001; }, [](State& s) { s.Rc = 1011; }},
    {"e raises Uein", key('e'), [](State& s) { s.Uv = 2.0; }, [](State& s) { s.Uv = 2.0 + TENTH; }},
    {"e stops at 100", key('e'), [](State& s) { s.Uv = 99.99; }, [](State& s) { s.Uv = 100; }},
    {"Alt+E lowers Uein", ext(scan::ALT_E), [](State& s) { s.Uv = 2.0; }, [](State& s) { s.Uv = 2.0 - TENTH; }},
    {"Alt+E stops at 0.9", ext(scan::ALT_E), [](State& s) { s.Uv = 0.95; }, [](State& s) { s.Uv = UV_MIN; }},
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

// Holding a key down runs into the limit and stays there.
TEST_F(Keys, RepeatedLoweringEndsAtTheLowerLimits) {
    struct {
        Key key;
        Real* value;
        Real limit;
        const char* name;
    } runs[] = {
        {ext(scan::ALT_B), &tigrun::Ub, U_MIN, "Ub"}, {ext(scan::ALT_E), &tigrun::Uv, UV_MIN, "Uv"},
        {ext(scan::ALT_V), &tigrun::Ver, 10, "Ver"},  {ext(scan::ALT_R), &tigrun::irv, 0, "irv"},
        {ext(scan::CTRL_DOWN), &tigrun::Rc, 1, "Rc"},
    };
    for (const auto& r : runs) {
        tigrun::defaults();
        for (int k = 0; k < 200; ++k) press(r.key);
        EXPECT_EQ(*r.value, r.limit) << r.name;
    }
}

TEST_F(Keys, SixTenthsDownFromFiveVolts) {
    tigrun::defaults();
    Real expected = 5.0;
    for (int k = 0; k < 6; ++k) {
        press(ext(scan::ALT_B));
        expected -= 0.1;
    }
    EXPECT_EQ(tigrun::Ub, expected);
}

struct RedrawCase {
    const char* name;
    Key key;
    bool redraws;
};

std::ostream& operator<<(std::ostream& os, const RedrawCase& c) { return os << c.name; }

// Keys the program has no use for (other letters and digits, the series
// keys of the amplifiers, function keys, Left and Right) and a few of its
// table's.
const RedrawCase REDRAW_CASES[] = {
    {"x", {'x'}, false},
    {"i", {'i'}, false},
    {"w", {'w'}, false},
    {"1", {'1'}, false},
    {"space", {' '}, false},
    {"Enter", {13}, false},
    {"Left", ext(scan::LEFT), false},
    {"Right", ext(scan::RIGHT), false},
    {"F1", ext(scan::F1), false},
    {"F10", ext(68), false},
    {"F12", ext(scan::F12), false},
    {"Home", ext(scan::HOME), false},
    {"PgUp", ext(scan::PGUP), false},
    {"Alt+X", ext(scan::ALT_X), false},
    {"Alt+I", ext(scan::ALT_I), false},
    {"Alt+1", ext(scan::ALT_1), false},
    {"unknown sequence", ext(scan::UNKNOWN), false},
    {"b", {'b'}, true},
    {"R", {'R'}, true},
    {"Alt+V", ext(scan::ALT_V), true},
    {"Up", ext(scan::UP), true},
    {"Ctrl+Down", ext(scan::CTRL_DOWN), true},
};

// The table holds these keys and no others; a capital runs the row of its
// small letter.
TEST_F(Keys, AnswersExactlyItsKeys) {
    EXPECT_TRUE(testing_support::table_answers(
        shell::the_program(), "bevr",
        {scan::ALT_B, scan::ALT_E, scan::ALT_V, scan::ALT_R, scan::UP, scan::DOWN, scan::ALT_UP,
         scan::ALT_DOWN, scan::CTRL_UP, scan::CTRL_DOWN}));
}

// The whole loop: a marker poked into a value field after the first
// Anzeige survives an ignored key (no redraw) and goes with a table key.
class Redraw : public RunTest, public ::testing::WithParamInterface<RedrawCase> {
protected:
    // Runs Space, key, then ESC; reports whether the marker was still there
    // after the key.
    bool marker_survives(Key key) {
        host.type(" ").keys({key});
        bool survived = false;
        host.before_key = [&](std::size_t n) {
            if (n == 1) shell::screen().at(MARK_X, MARK_Y).ch = U'#';
            if (n == 2) survived = shell::screen().at(MARK_X, MARK_Y).ch == U'#';
        };
        run();
        return survived;
    }
    // The last cell of the Rc field, blank in every redraw with the defaults.
    static constexpr int MARK_X = 51, MARK_Y = 6;
};

TEST_P(Redraw, OnlyTableKeysRedrawAndOnlyTheyChangeAValue) {
    const RedrawCase& c = GetParam();
    EXPECT_EQ(marker_survives(c.key), !c.redraws);
    if (!c.redraws) {
        EXPECT_TRUE(same_bits(defaults_state(), capture()));
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, Redraw, ::testing::ValuesIn(REDRAW_CASES),
                         testing_support::CaseName());

class KeyRuns : public RunTest {};

// Through the loop, the road of a few keys ends in the Rc field.
TEST_F(KeyRuns, CursorKeysSetRcOnScreen) {
    host.type(" ")
        .ext(scan::CTRL_DOWN)
        .ext(scan::CTRL_UP)
        .ext(scan::ALT_UP, 3)
        .ext(scan::UP, 2)
        .ext(scan::DOWN);
    run();
    EXPECT_EQ(tigrun::Rc, 1032);
    EXPECT_EQ(tigrun_test::shown(host.screens.at(9), tigrun_test::RC), "1.032 Kohm");
}

}  // namespace
}  // namespace tigrun_test
