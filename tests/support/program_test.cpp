#include "tests/support/program_test.h"

#include <cstring>

#include "shell/program.h"

namespace program_test {

bool press(shell::Key k) {
    const bool found = testing_support::press(k);
    EXPECT_TRUE(found) << "no key row for code " << int(k.code) << " scan " << int(k.scan);
    return found;
}

bool press(const Keys& keys) {
    bool all = true;
    for (shell::Key k : keys) all = press(k) && all;
    return all;
}

void schematic_with(const Keys& keys) {
    const shell::Program& p = shell::the_program();
    p.drawing();
    p.gelb();
    p.Anzeige();
    for (shell::Key k : keys)
        if (testing_support::press(k)) p.Anzeige();
}

std::string shown(const shell::Screen& s, int f) {
    return testing_support::field_text(s, testing_support::program_fields()[f]);
}
std::string shown(int f) { return shown(shell::screen(), f); }

::testing::AssertionResult field_shows(const shell::Screen& s, int f, const std::string& text) {
    return testing_support::field_shows(s, testing_support::program_fields()[f], text);
}

bool same_bits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace program_test
