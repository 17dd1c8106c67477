// Helpers for the tigrun tests: the inputs as one value; the rest is the
// three programs' shared test support.
#pragma once
#include <gtest/gtest.h>

#include "shell/console/console.h"
#include "shell/console/screen.h"
#include "shell/real/real.h"
#include "switching/tigrun.h"
#include "tests/support/program_test.h"
#include "tests/switching/fields.h"

namespace tigrun_test {

using namespace program_test;

// Every input of the program, as the settings file keeps them.
struct State {
    Real Ub, Uv, irv, Rc, Ver;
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

// The value fields of the defaults.
extern const char* const DEFAULT_FIELDS[FIELD_COUNT];

}  // namespace tigrun_test
