// Helpers for the vardek tests: the inputs as one value, the value fields
// as the screen should show them, and settings images laid out by hand;
// the rest is the three programs' shared test support.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/console/console.h"
#include "shell/console/screen.h"
#include "shell/real/real.h"
#include "tests/emitter/fields.h"
#include "tests/support/harness.h"
#include "tests/support/program_test.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/settings_bytes.h"

namespace vardek_test {

using namespace program_test;

// Every input of the program, as the settings file keeps them.
struct State {
    Real Ub, Uc, Ube, Ver, ir1, ir2, irc, ire, irp;
    std::uint8_t reihe, w_anz, w_anzj;
};
State capture();
void load(const State& s);
// The defaults, written down by hand.
State defaults_state();
// Bit-for-bit comparison, naming the first field that differs.
::testing::AssertionResult same_bits(const State& expected, const State& actual);
using program_test::same_bits;
using KeyCase = program_test::KeyCase<State>;
using ResultCase = program_test::ResultCase<State>;

using testing_support::FieldSpec;
// The value fields of the defaults.
extern const char* const DEFAULT_FIELDS[FIELD_COUNT];

// The 80-bit little-endian bytes of a value.
using testing_support::bytes_of;
// A settings image of the given state, laid out by hand.
std::vector<std::uint8_t> image_of(const State& s);

// A scratch directory for one test, holding an executable named vardek.
struct ScratchDir : testing_support::ScratchDir {
    ScratchDir() : testing_support::ScratchDir("vardek") {}
};

}  // namespace vardek_test
