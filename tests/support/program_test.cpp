/*
 * Drives the program under test through its key table and reads its value fields back from the
 * screen. A test draws the schematic with keys applied, lists the texts it expects by field index,
 * and lets expect_fields compare them. The console and the program's state are shared, so each
 * call works on what the one before left.
 */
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
    // press(k) stands first so that the keys after a failed one are still pressed.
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

void results_after(const Keys& keys) {
    const shell::Program& p = shell::the_program();
    p.drawing();
    p.gelb();
    p.Anzeige();
    for (shell::Key k : keys)
        if (press(k)) p.Anzeige();
}

FieldTexts every_field(std::span<const char* const> texts) {
    EXPECT_EQ(texts.size(), testing_support::program_fields().size()) << "not one text a field";
    FieldTexts out;
    for (std::size_t f = 0; f < texts.size(); ++f) out.push_back({int(f), texts[f]});
    return out;
}

FieldTexts every_field(std::initializer_list<const char*> texts) {
    return every_field(std::span<const char* const>(texts.begin(), texts.size()));
}

// With fields 0 and 1 in the list, a change to 1 replaces its text; a change to 5 finds no entry
// and is added at the end.
FieldTexts with(FieldTexts all, const FieldTexts& changes) {
    for (const FieldText& c : changes) {
        bool found = false;
        for (FieldText& a : all)
            if (a.field == c.field) {
                a.text = c.text;
                found = true;
            }
        if (!found) all.push_back(c);
    }
    return all;
}

void expect_fields(const FieldTexts& shows) {
    for (const FieldText& s : shows) EXPECT_TRUE(field_shows(shell::screen(), s.field, s.text));
}

std::string shown(const shell::Screen& s, int f) {
    return testing_support::field_text(s, testing_support::program_fields()[f]);
}
std::string shown(int f) { return shown(shell::screen(), f); }

::testing::AssertionResult field_shows(const shell::Screen& s, int f, const std::string& text) {
    return testing_support::field_shows(s, testing_support::program_fields()[f], text);
}

// Ten bytes leave out any padding behind the value. Unlike ==, this tells -0 from +0 and finds a
// NaN equal to its own copy.
bool same_bits(Real a, Real b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace program_test
