// Shared pieces of the solmir tests: a fresh state and console, keys pressed
// through the program's own key table, and value fields read back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "collector/solmir.h"
#include "collector/state.h"
#include "shell/console.h"
#include "shell/field.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/script_host.h"
#include "tests/support/test_name.h"

namespace solmir_test {

// Every global back to what a fresh process holds after the defaults.
void fresh_state();

using testing_support::ext;
using testing_support::key;

// Runs the action the program's key table holds for the key; fails the
// test when the table holds none.
void press(shell::Key k);
void press(const std::string& plain_keys);

// The trimmed text of a one-line field.
std::string field_text(shell::Rect r);

// A console on a script, a fresh state, and a fresh temporary directory as
// the current one, holding an executable "solmir" so "solmir.rem" lands there.
class SolmirTest : public ::testing::Test {
protected:
    testing_support::ScriptHost host;
    std::filesystem::path dir;

    void SetUp() override;
    void TearDown() override;

    std::filesystem::path rem_file() const { return dir / "solmir.rem"; }
    void run_program();

private:
    std::optional<testing_support::ScratchDir> scratch_;
    std::optional<testing_support::ConsoleFixture> console_;
};

}  // namespace solmir_test
