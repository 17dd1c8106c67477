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

namespace {

namespace scan = shell::scan;

using shell::Key;
using namespace tigrun_test;

class Keys : public StateTest {};

// In the order of State.
enum Quantity { UB, UV, IRV, RC, VER };
Real* const QUANTITIES[] = {&tigrun::Ub, &tigrun::Uv, &tigrun::irv, &tigrun::Rc, &tigrun::Ver};
Real& quantity(Quantity q) { return *QUANTITIES[q]; }

struct StepCase {
    const char* name;
    Key key;
    Quantity q;
    Real from;
    Real to;
};

std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << c.name; }

// Decimal steps and limits are double values widened, as in the program.
const Real TENTH = 0.1;
const Real U_MIN = 0.8, UV_MIN = 0.9;

const StepCase STEPS[] = {
    {"b raises Ub", {'b'}, UB, 5.0, 5.0 + TENTH},
    {"b stops at 100", {'b'}, UB, 99.95, 100},
    {"b at 100 stays", {'b'}, UB, 100, 100},
    {"Alt+B lowers Ub", ext(scan::ALT_B), UB, 5.0, 5.0 - TENTH},
    {"Alt+B stops at 0.8", ext(scan::ALT_B), UB, 0.85, U_MIN},
    {"Alt+B at 0.8 stays", ext(scan::ALT_B), UB, U_MIN, U_MIN},
    {"v raises the gain", {'v'}, VER, 400, 410},
    {"v stops at 100000", {'v'}, VER, 99995, 100000},
    {"Alt+V lowers the gain", ext(scan::ALT_V), VER, 400, 390},
    {"Alt+V stops at 10", ext(scan::ALT_V), VER, 15, 10},
    {"Alt+V at 10 stays", ext(scan::ALT_V), VER, 10, 10},
    {"r raises Rv", {'r'}, IRV, 73, 74},
    {"r at 169 stays", {'r'}, IRV, 169, 169},
    {"Alt+R lowers Rv", ext(scan::ALT_R), IRV, 73, 72},
    {"Alt+R at 0 stays", ext(scan::ALT_R), IRV, 0, 0},
    {"Up adds 1", ext(scan::UP), RC, 1000, 1001},
    {"Down takes 1", ext(scan::DOWN), RC, 1000, 999},
    {"Alt+Up adds 10", ext(scan::ALT_UP), RC, 1000, 1010},
    {"Alt+Down takes 10", ext(scan::ALT_DOWN), RC, 1000, 990},
    {"Ctrl+Up adds 1000", ext(scan::CTRL_UP), RC, 1000, 2000},
    {"Ctrl+Down takes 1000", ext(scan::CTRL_DOWN), RC, 2500, 1500},
    {"Ctrl+Down from 500 stops at 1", ext(scan::CTRL_DOWN), RC, 500, 1},
    {"Ctrl+Up from 1 gives 1001", ext(scan::CTRL_UP), RC, 1, 1001},
    {"Alt+Up from 999995 stops at 1000000", ext(scan::ALT_UP), RC, 999995, 1000000},
    {"Ctrl+Up stops at 1000000", ext(scan::CTRL_UP), RC, 999500, 1000000},
    {"Up at 1000000 stays", ext(scan::UP), RC, 1000000, 1000000},
    {"Down at 1 stays", ext(scan::DOWN), RC, 1, 1},
    {"Alt+Down from 5 stops at 1", ext(scan::ALT_DOWN), RC, 5, 1},
    {"Rc is not snapped to the step", ext(scan::ALT_UP), RC, 1001, 1011},
    {"e raises Uein", {'e'}, UV, 2.0, 2.0 + TENTH},
    {"e stops at 100", {'e'}, UV, 99.99, 100},
    {"Alt+E lowers Uein", ext(scan::ALT_E), UV, 2.0, 2.0 - TENTH},
    {"Alt+E stops at 0.9", ext(scan::ALT_E), UV, 0.95, UV_MIN},
};

class KeySteps : public Keys, public ::testing::WithParamInterface<StepCase> {};

TEST_P(KeySteps, ChangesItsQuantityOnlyAndClampsAtItsLimit) {
    const StepCase& c = GetParam();
    quantity(c.q) = c.from;
    const State before = now();
    press(c.key);
    State expected = before;
    expected[c.q] = c.to;
    EXPECT_EQ(now(), expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, KeySteps, ::testing::ValuesIn(STEPS), testing_support::CaseName());

// Holding a key down runs into the limit and stays there.
TEST_F(Keys, RepeatedLoweringEndsAtTheLowerLimits) {
    struct {
        Key key;
        Quantity q;
        Real limit;
    } runs[] = {
        {ext(scan::ALT_B), UB, U_MIN}, {ext(scan::ALT_E), UV, UV_MIN}, {ext(scan::ALT_V), VER, 10},
        {ext(scan::ALT_R), IRV, 0},    {ext(scan::CTRL_DOWN), RC, 1},
    };
    for (const auto& r : runs) {
        tigrun::defaults();
        for (int k = 0; k < 200; ++k) press(r.key);
        EXPECT_EQ(quantity(r.q), r.limit) << "quantity " << r.q;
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
        EXPECT_EQ(now(), DEFAULTS);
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
