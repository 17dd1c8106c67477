// Every value solmir's keys reach comes back as stored at the next start,
// Ue below 0.5 V, negative and above Ub - Ube - 1/2 V among them.
#include <gtest/gtest.h>

#include "collector/solmir.h"
#include "tests/support/reach.h"
#include "tests/support/test_name.h"

namespace {

using namespace testing_support;

// The last number exceeds the steps between the limits: Ub has 990 steps of 0.1 V from 1 to 100 V.
const Stepper SUPPLY{"Ub", key('b'), alt('b'), 1000};
// 175 also covers E24, whose last index is 169; Ue can need 1987 steps of 0.05 V, from -0.4 to
// 98.95 V.
const std::vector<Stepper> STEPPERS = {
    {"Ube", key('u'), alt('u'), 40},  {"Ver", key('v'), alt('v'), 100},
    {"R1", key('1'), alt('1'), 175},  {"R2", key('2'), alt('2'), 175},
    {"Re", key('e'), alt('e'), 175},  {"Rp", key('p'), alt('p'), 12},
    {"Ue", key('j'), alt('j'), 2000}, {"UeHalf", key('h'), alt('h'), 1},
};
const std::vector<ReachCase> SERIES = {{"E12", {}}, {"E24", typed("i")}};

// Ube at its top where half the supply leaves room for it, then Ub 1 V.
const Keys UBE_TOP_AT_1V = times(key('b'), 30) + times(key('u'), 40) + times(alt('b'), 1000);

std::vector<ReachCase> cases() {
    std::vector<ReachCase> all = held_past_both_ends(STEPPERS, SUPPLY, SERIES);
    // Forty steps take Ub from 5 V to 1 V; Alt+J then stops at 0.5 V, although Ub - Ube - 0.5 is
    // -0.1 V.
    all.push_back({"UeAboveTheRoomAtUb1", times(alt('b'), 40) + alt('j')});
    all.push_back({"UeNegativeAtUb1", times(alt('b'), 40) + key('j')});
    // With Ube at 0.9 V, J leaves Ue at 1 - 0.9 - 0.5 = -0.4 V.
    all.push_back({"UeLowest", UBE_TOP_AT_1V + key('j')});
    // Lowering Ube to 0.55 V lets Alt+B go on down to -0.4 + 0.55 + 0.5 = 0.65 V.
    all.push_back(
        {"UbBelow1", UBE_TOP_AT_1V + key('j') + times(alt('u'), 40) + times(alt('b'), 10)});
    all.push_back({"UbBelow1ThenHalf", UBE_TOP_AT_1V + key('j') + times(alt('u'), 40) +
                                           times(alt('b'), 10) + key('h')});
    all.push_back({"UeByAltJFromHalf",
                   times(key('b'), 30) + times(key('u'), 40) + times(alt('b'), 14) + alt('j')});
    return all;
}

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, SavedThenReadBackAsStored) { EXPECT_TRUE(read_back_as_stored(GetParam().keys)); }

INSTANTIATE_TEST_SUITE_P(Keys, Reach, ::testing::ValuesIn(cases()), CaseName());

// The series switch and w are typed in because no stepper holds them.
TEST(ReachWalks, EveryStateOfRandomScriptsIsTaken) {
    for (const Keys& walk : random_walks(alphabet_of(STEPPERS, SUPPLY, typed("iw")), 150, 600, 24))
        ASSERT_TRUE(every_state_taken(walk));
}

TEST(ReachFile, UbeNearestTo055IsReadAsStored) {
    solmir::reset();
    solmir::defaults();
    // 73 is the byte offset of Ube in the settings file.
    EXPECT_TRUE(ube_taken_as_stored(solmir::settings, 73));
}

}  // namespace
