/*
 * Builds key scripts from names, text and repeats, joins them with +, and runs one key's action
 * straight from a program's table. The script makers yield plain vectors, while press looks up a
 * single key and reports whether a row was found.
 */
#include "tests/support/keys.h"

#include <cstring>

#include "shell/flow.h"
#include "shell/console/keys.h"

namespace testing_support {

shell::Key alt(char c) {
    namespace scan = shell::scan;
    // Scan codes run on along a keyboard row, so a letter's place in its string is added to the
    // row's first code: 'w' gives ALT_Q + 1.
    static const char* const rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const std::uint8_t first[] = {scan::ALT_Q, scan::ALT_A, scan::ALT_Z};
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '0') return ext(scan::ALT_1 + 9);
    if (c >= '1' && c <= '9') return ext(static_cast<std::uint8_t>(scan::ALT_1 + (c - '1')));
    // strchr also finds the terminator, so c == 0 is kept out; it would otherwise match at
    // position 10 of the first row.
    for (int r = 0; r < 3; ++r)
        if (const char* p = c ? std::strchr(rows[r], c) : nullptr)
            return ext(static_cast<std::uint8_t>(first[r] + (p - rows[r])));
    return ext(scan::UNKNOWN);
}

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
