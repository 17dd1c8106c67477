// Helpers for the vardek tests: the inputs as one value, the value fields
// as the screen should show them, and settings images laid out by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/console/console.h"
#include "shell/console/screen.h"
#include "tests/emitter/fields.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/script_host.h"
#include "tests/support/settings_bytes.h"
#include "shell/real/real.h"

namespace vardek_test {

// Every global back to what a fresh process holds after the defaults.
using testing_support::fresh_state;

// Every input of the program, as the settings file keeps them.
struct State {
    Real Ub, Uc, Ube, Ver, ir1, ir2, irc, ire, irp;
    std::uint8_t reihe, w_anz, w_anzj;
};
State capture();
void load(const State& s);
State defaults_state();
// Bit-for-bit comparison, naming the first field that differs.
::testing::AssertionResult same_bits(const State& expected, const State& actual);
bool same_bits(Real a, Real b);

// Keys by name, and one key through the program's key table.
using testing_support::ext;
using testing_support::key;
using testing_support::Keys;
using testing_support::operator+;
using testing_support::press;
using testing_support::times;
using testing_support::typed;

// The schematic screen as the flow draws it, then each key with a redraw.
void schematic_with(const Keys& keys);

using testing_support::FieldSpec;
// testing_support::field_shows for FIELDS[f].
::testing::AssertionResult field_shows(const shell::Screen& s, Field f, const std::string& text);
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

// A fresh console and a fresh state.
class StateTest : public testing_support::ConsoleTest {
protected:
    void SetUp() override { fresh_state(); }
};

// Whole runs from a fresh state, in a scratch directory of their own.
class RunTest : public testing_support::FlowTest {
protected:
    void SetUp() override { fresh_state(); }
};

}  // namespace vardek_test
