// Every value tigrun's keys reach comes back as stored at the next start.
#include <gtest/gtest.h>

#include "shell/console/keys.h"
#include "switching/tigrun.h"
#include "tests/support/reach.h"
#include "tests/support/test_name.h"

namespace {

using namespace testing_support;
namespace scan = shell::scan;

// Ub spans 0.8 to 100 V in steps of 0.1, about 992 presses, so 1000 reach either limit from any
// start.
const Stepper SUPPLY{"Ub", key('b'), alt('b'), 1000};
// Rv has indices 0 to 169, so 175 presses cross its range; the small Rc steps do not: from 1000,
// 120 steps of 10 reach only 2200.
const std::vector<Stepper> STEPPERS = {
    {"Ver", key('v'), alt('v'), 10000},
    {"Rv", key('r'), alt('r'), 175},
    {"Uein", key('e'), alt('e'), 1000},
    {"RcBy1000", ext(scan::CTRL_UP), ext(scan::CTRL_DOWN), 1001},
    {"RcBy10", ext(scan::ALT_UP), ext(scan::ALT_DOWN), 120},
    {"RcBy1", ext(scan::UP), ext(scan::DOWN), 30},
};
// tigrun knows the E24 series only.
const std::vector<ReachCase> SERIES = {{"E24", {}}};

std::vector<ReachCase> cases() {
    std::vector<ReachCase> all = held_past_both_ends(STEPPERS, SUPPLY, SERIES);
    // The coarse key first brings Rc to its limit, 1000000 here and 1 below, so the finer key is
    // pressed against a limit.
    all.push_back({"RcTopBy1", times(ext(scan::CTRL_UP), 1001) + times(ext(scan::UP), 30)});
    all.push_back(
        {"RcBottomBy10", times(ext(scan::CTRL_DOWN), 3) + times(ext(scan::ALT_DOWN), 120)});
    return all;
}

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, SavedThenReadBackAsStored) { EXPECT_TRUE(read_back_as_stored(GetParam().keys)); }

INSTANTIATE_TEST_SUITE_P(Keys, Reach, ::testing::ValuesIn(cases()), CaseName());

TEST(ReachWalks, EveryStateOfRandomScriptsIsTaken) {
    // The assertion ends the test at the first walk that fails.
    for (const Keys& walk : random_walks(alphabet_of(STEPPERS, SUPPLY), 150, 600, 24))
        ASSERT_TRUE(every_state_taken(walk));
}

}  // namespace
