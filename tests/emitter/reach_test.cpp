// Every value vardek's keys reach comes back as stored at the next start.
#include <gtest/gtest.h>

#include "emitter/vardek.h"
#include "tests/support/reach.h"
#include "tests/support/settings_bytes.h"
#include "tests/support/test_name.h"

namespace {

using namespace testing_support;

const Stepper SUPPLY{"Ub", key('b'), alt('b'), 1000};
const std::vector<Stepper> STEPPERS = {
    {"Ube", key('u'), alt('u'), 40},   {"Ver", key('v'), alt('v'), 100},
    {"R1", key('1'), alt('1'), 175},   {"R2", key('2'), alt('2'), 175},
    {"Rc", key('c'), alt('c'), 175},   {"Re", key('e'), alt('e'), 175},
    {"Rp", key('p'), alt('p'), 12},    {"Uc", key('j'), alt('j'), 2000},
    {"UcHalf", key('h'), alt('h'), 1},
};
const std::vector<ReachCase> SERIES = {{"E12", {}}, {"E24", typed("i")}};

std::vector<ReachCase> cases() {
    std::vector<ReachCase> all = held_past_both_ends(STEPPERS, SUPPLY, SERIES);
    // Uc by hand at its top, then the supply down as far as it goes.
    all.push_back({"UcTopThenUbDown", times(key('j'), 2000) + times(alt('b'), 1000)});
    all.push_back({"UcBottomThenUbDown", times(alt('j'), 2000) + times(alt('b'), 1000)});
    all.push_back({"UcHandThenHalf", times(key('j'), 7) + typed("h") + times(alt('b'), 1000)});
    return all;
}

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, SavedThenReadBackAsStored) { EXPECT_TRUE(read_back_as_stored(GetParam().keys)); }

INSTANTIATE_TEST_SUITE_P(Keys, Reach, ::testing::ValuesIn(cases()), CaseName());

TEST(ReachWalks, EveryStateOfRandomScriptsIsTaken) {
    for (const Keys& walk : random_walks(alphabet_of(STEPPERS, SUPPLY, typed("iw")), 150, 600, 24))
        ASSERT_TRUE(every_state_taken(walk));
}

// Not what the keys make (they stop at 0.55 as a double), but what another
// tool writes for 0.55: the same value on every screen.
TEST(ReachFile, UbeNearestTo055IsReadAsStored) {
    vardek::reset();
    vardek::defaults();
    EXPECT_TRUE(ube_taken_as_stored(vardek::settings, 83));
}

}  // namespace
