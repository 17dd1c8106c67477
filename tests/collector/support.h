// Helpers for the solmir tests: the inputs as one value; the rest is the
// three programs' shared test support.
#pragma once
#include <cstdint>

#include <gtest/gtest.h>

#include "collector/solmir.h"
#include "collector/state.h"
#include "shell/real/real.h"
#include "tests/collector/fields.h"
#include "tests/support/program_test.h"

namespace solmir_test {

using namespace program_test;

// Every input of the program, as the settings file keeps them, and the
// series switch's scratch values.
struct State {
    Real Ub, Ue, Ube, Ver, ir1, ir2, ire, irp, h_ir1, h_ir2, h_ire;
    std::uint8_t reihe, w_anzj, w_anze, w_anzr;
};
State capture();
void load(const State& s);
// The defaults, written down by hand, with Ue as the first results pass
// leaves it: Ub / 2.
State defaults_state();
// Bit-for-bit comparison, naming the first field that differs.
::testing::AssertionResult same_bits(const State& expected, const State& actual);
using program_test::same_bits;
using KeyCase = program_test::KeyCase<State>;
using ResultCase = program_test::ResultCase<State>;

// The value fields of the defaults.
extern const char* const DEFAULT_FIELDS[FIELD_COUNT];

}  // namespace solmir_test
