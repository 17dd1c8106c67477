// What every program's tests are built from, under the same names for the
// three: the fixtures, keys pressed through the program's own key table,
// the value fields read back, the key cases and the bitwise comparison of
// a program's inputs. Each program's support.h adds its State, capture,
// load, defaults_state and same_bits on it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "shell/console/console.h"
#include "shell/console/screen.h"
#include "shell/real/real.h"
#include "tests/support/checks.h"
#include "tests/support/fields.h"
#include "tests/support/keys.h"
#include "tests/support/script_host.h"
#include "tests/support/test_name.h"

namespace program_test {

// Every global back to what a fresh process holds after the defaults.
using testing_support::fresh_state;

using testing_support::ext;
using testing_support::key;
using testing_support::Keys;
using testing_support::operator+;
using testing_support::times;
using testing_support::typed;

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

// Runs the action the program's key table holds for the key; fails the
// test, and answers false, when the table holds none.
bool press(shell::Key k);
// The keys one after the other, each as above.
bool press(const Keys& keys);

// The schematic screen as the flow draws it, then each key the table
// holds with a redraw (keys it does not hold are passed over).
void schematic_with(const Keys& keys);

// The text of the program's field f (its index in FIELDS) without the
// blanks at its end.
std::string shown(const shell::Screen& s, int f);
std::string shown(int f);
// testing_support::field_shows for the program's field f.
::testing::AssertionResult field_shows(const shell::Screen& s, int f, const std::string& text);

// One key from a state: the changes to the defaults before the key, and the
// changes the key makes to that start.
template <class State>
struct KeyCase {
    const char* name;
    shell::Key key;
    void (*start)(State&);
    void (*expect)(State&);
    friend std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << c.name; }
};
template <class State>
void none(State&) {}

// The text a field shows, for field_shows.
struct FieldText {
    int field;
    std::string text;
};
using FieldTexts = std::vector<FieldText>;
// Every field's text from a list in the order of FIELDS.
// Every field's text from a list in the order of FIELDS; a list shorter
// or longer than FIELDS fails the test.
FieldTexts every_field(std::span<const char* const> texts);
FieldTexts every_field(std::initializer_list<const char*> texts);
// The list with the fields in changes replaced.
FieldTexts with(FieldTexts all, const FieldTexts& changes);

// One results pass from a state: the changes to the defaults, the keys
// pressed on the schematic screen (each through the key table, with a
// redraw), and the texts the fields then show.
template <class State>
struct ResultCase {
    const char* name;
    void (*start)(State&);
    Keys keys;
    FieldTexts shows;
    friend std::ostream& operator<<(std::ostream& os, const ResultCase& c) { return os << c.name; }
};
// The schematic screen as the flow draws it, then each key through the key
// table with a redraw; a key the table does not hold fails the test.
void results_after(const Keys& keys);
// field_shows for each of the texts.
void expect_fields(const FieldTexts& shows);

// The same 80 bits.
bool same_bits(Real a, Real b);

// A program's inputs, field by field, for same_fields.
template <class State>
struct RealField {
    const char* name;
    Real State::*p;
};
template <class State>
struct FlagField {
    const char* name;
    std::uint8_t State::*p;
};

// Bit-for-bit comparison, naming the first field that differs.
template <class State>
::testing::AssertionResult same_fields(const State& e, const State& a,
                                       std::span<const RealField<State>> reals,
                                       std::span<const FlagField<State>> flags) {
    for (const RealField<State>& r : reals)
        if (!same_bits(e.*(r.p), a.*(r.p)))
            return ::testing::AssertionFailure()
                   << r.name << ": expected " << static_cast<double>(e.*(r.p)) << ", got "
                   << static_cast<double>(a.*(r.p)) << " (or differs in its last bits)";
    for (const FlagField<State>& f : flags)
        if (e.*(f.p) != a.*(f.p))
            return ::testing::AssertionFailure()
                   << f.name << ": expected " << int(e.*(f.p)) << ", got " << int(a.*(f.p));
    return ::testing::AssertionSuccess();
}

}  // namespace program_test
