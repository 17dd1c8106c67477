// What the keys reach comes back at the next start as it was stored: the
// checks behind each program's table of key scripts (reach_test.cpp).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "shell/program.h"
#include "tests/support/keys.h"

namespace testing_support {

// A script of the schematic screen and what it is for.
struct ReachCase {
    std::string name;
    Keys keys;
};
inline void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

// Runs Space and the script through the whole flow in a scratch directory,
// then a second run with no key (ESC on the intro screen): both runs save
// the same bytes.
::testing::AssertionResult read_back_as_stored(const Keys& script,
                                               const shell::Program& p = shell::the_program());

// After every key of the script (each run through the key table, then the
// results, as the key loop does) the settings reader takes every field of
// the state as it stands.
::testing::AssertionResult every_state_taken(const Keys& script,
                                             const shell::Program& p = shell::the_program());

// Each stepping key held past the top and past the bottom of its range,
// from the lowest and from the highest supply (ub_down, ub_up held), after
// the prefix of each series given: one case each. pairs: up key, down key.
struct Stepper {
    const char* name;
    shell::Key up, down;
    int presses;  // enough to pass the whole range
};
std::vector<ReachCase> held_past_both_ends(const std::vector<Stepper>& steppers,
                                           const Stepper& supply,
                                           const std::vector<ReachCase>& series);

// Each stepper's up and down key, the supply's, then extra: the keys a
// random walk draws from.
Keys alphabet_of(const std::vector<Stepper>& steppers, const Stepper& supply,
                 const Keys& extra = {});

// Random scripts from a fixed seed over the given keys, each key drawn in
// runs of 1 to 60 so that the ends are reached.
std::vector<Keys> random_walks(const Keys& alphabet, int scripts, int keys, unsigned seed);

}  // namespace testing_support

namespace testing_support {

// The 80-bit value nearest to 0.55 (0.55 * 2^64 rounded: 8CCC...CCCD),
// written by hand at offset over the image of the present state: read,
// then saved again, as the same ten bytes.
::testing::AssertionResult ube_taken_as_stored(const shell::SettingsLayout& layout,
                                               std::size_t offset);

}  // namespace testing_support
