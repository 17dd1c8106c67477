#include "tests/collector/support.h"

#include "shell/flow.h"
#include "tests/support/screen_text.h"

namespace solmir_test {

void fresh_state() {
    using namespace solmir;
    Ue = 0;
    Iq = 0;
    h_ir1 = h_ir2 = h_ire = 0;
    defaults();
}

void press(shell::Key k) {
    ASSERT_TRUE(testing_support::press(k))
        << "no key row for code " << int(k.code) << " scan " << int(k.scan);
}

void press(const std::string& plain_keys) {
    for (char c : plain_keys) press(key(c));
}

std::string field_text(shell::Rect r) {
    return testing_support::trim_end(
        testing_support::cells_text(shell::screen(), r.left, r.top, r.right - r.left + 1));
}

void SolmirTest::SetUp() {
    scratch_.emplace("solmir");
    dir = scratch_->path();
    console_.emplace(host);
    fresh_state();
}

void SolmirTest::TearDown() {
    console_.reset();
    scratch_.reset();
}

void SolmirTest::run_program() { shell::run(shell::the_program()); }

}  // namespace solmir_test
