#include "tests/support/keys.h"

#include "shell/flow.h"

namespace testing_support {

shell::Key key(char c) { return {static_cast<std::uint8_t>(c), 0}; }

shell::Key ext(std::uint8_t scan) { return {0, scan}; }

Keys typed(const std::string& text) {
    Keys k;
    for (char c : text) k.push_back(key(c));
    return k;
}

Keys times(shell::Key k, int n) { return Keys(n, k); }

Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Keys operator+(Keys a, shell::Key b) {
    a.push_back(b);
    return a;
}

Keys operator+(shell::Key a, const Keys& b) { return Keys{a} + b; }

bool press(shell::Key key, const shell::Program& program) {
    const bool extended = key.code == 0;
    const shell::KeyRow* row = shell::find_key(program, extended ? key.scan : key.code, extended);
    if (!row) return false;
    row->action();
    return true;
}

}  // namespace testing_support
