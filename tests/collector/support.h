// Helpers for the solmir tests: a fresh state, keys pressed through the
// program's own key table, the value fields read back, and the fixtures.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "collector/solmir.h"
#include "collector/state.h"
#include "shell/console/console.h"
#include "tests/collector/fields.h"
#include "tests/support/keys.h"
#include "tests/support/script_host.h"
#include "tests/support/test_name.h"

namespace solmir_test {

// Every global back to what a fresh process holds after the defaults.
using testing_support::fresh_state;

using testing_support::ext;
using testing_support::key;
using testing_support::Keys;

// The schematic screen as the flow draws it, then each key with a redraw.
void schematic_with(const Keys& keys);

// Runs the action the program's key table holds for the key; fails the
// test when the table holds none.
void press(shell::Key k);
void press(const std::string& plain_keys);

// The field's text on the screen, without the blanks at its end.
std::string shown(Field f);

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

}  // namespace solmir_test
