#include "tests/switching/support.h"

namespace tigrun_test {

void schematic_with(const Keys& keys) {
    tigrun::drawing();
    tigrun::gelb();
    tigrun::Anzeige();
    for (shell::Key k : keys) {
        if (testing_support::press(k)) tigrun::Anzeige();
    }
}

void press(shell::Key k) {
    ASSERT_TRUE(testing_support::press(k))
        << "no key row for code " << int(k.code) << " scan " << int(k.scan);
}

State now() { return {tigrun::Ub, tigrun::Uv, tigrun::irv, tigrun::Rc, tigrun::Ver}; }
const State DEFAULTS = {5.0, 2.0, 73, 1000, 400};

std::string shown(const shell::Screen& s, Field f) {
    return testing_support::field_text(s, FIELDS[f]);
}
std::string shown(Field f) { return shown(shell::screen(), f); }

}  // namespace tigrun_test
