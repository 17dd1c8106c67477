/*
 * Gives each solmir test its own scratch directory, console and start state, and lets it press
 * keys straight through the program's key table or run the whole program.
 */
#include "tests/collector/fixture.h"

#include <stdlib.h>

#include <cctype>
#include <fstream>

#include "shell/flow.h"
#include "tests/support/screen_text.h"

namespace solmir_test {

void fresh_state() {
    using namespace solmir;
    // defaults() leaves these five alone, so values from an earlier test would survive without
    // this.
    Ue = 0;
    Iq = 0;
    h_ir1 = h_ir2 = h_ire = 0;
    defaults();
}

Press key(char c) { return {static_cast<std::uint8_t>(c), 0}; }
Press alt(std::uint8_t scan) { return {0, scan}; }

void press(Press k) {
    const bool extended = k.code == 0;
    const shell::KeyRow* row =
        shell::find_key(shell::the_program(), extended ? k.scan : k.code, extended);
    // A failed ASSERT returns from press only: the null row is not used, but the calling test goes
    // on.
    ASSERT_NE(row, nullptr) << "no key row for code " << int(k.code) << " scan " << int(k.scan);
    row->action();
}

void press(const std::string& plain_keys) {
    for (char c : plain_keys) press(key(c));
}

std::string test_name(const char* name) {
    std::string n;
    for (const char* p = name; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

std::string field_text(shell::Rect r) {
    // The right column belongs to the field, hence + 1: columns 3 to 20 are 18 cells.
    std::string s = testing_support::cells_text(shell::screen(), r.left, r.top, r.right - r.left + 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

void SolmirTest::SetUp() {
    scratch_.emplace("solmir");
    dir = scratch_->path();
    console_.emplace(host);
    fresh_state();
}

void SolmirTest::TearDown() {
    // Reverse order of SetUp.
    console_.reset();
    scratch_.reset();
}

void SolmirTest::run_program() { shell::run(shell::the_program()); }

}  // namespace solmir_test
