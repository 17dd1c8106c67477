#include "tests/collector/support.h"

namespace solmir_test {

void schematic_with(const Keys& keys) {
    solmir::drawing();
    solmir::gelb();
    solmir::Anzeige();
    for (shell::Key k : keys) {
        if (testing_support::press(k)) solmir::Anzeige();
    }
}

void press(shell::Key k) {
    ASSERT_TRUE(testing_support::press(k))
        << "no key row for code " << int(k.code) << " scan " << int(k.scan);
}

void press(const std::string& plain_keys) {
    for (char c : plain_keys) press(key(c));
}

std::string shown(Field f) { return testing_support::field_text(shell::screen(), FIELDS[f]); }

}  // namespace solmir_test
