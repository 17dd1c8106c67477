/*
 * Compares a screen or a program's key table with what a test expects. expect_exit_screen records
 * a failure for each wrong row and carries on, while field_shows and table_answers return at the
 * first mismatch with a message naming it. The key check goes through the codes 1 to 255, both
 * plain and extended, so it finds a surplus key as well as a missing one.
 */
#include "tests/support/checks.h"

#include <algorithm>
#include <cctype>

#include "tests/support/keys.h"
#include "tests/support/screen_text.h"

namespace testing_support {

void expect_exit_screen(const shell::Screen& s, const std::string& row9, const std::string& row10) {
    for (int y = 1; y <= shell::ROWS; ++y) {
        EXPECT_TRUE(colours_are(s, 1, y, shell::COLS, shell::LIGHTGRAY, shell::BLACK))
            << "row " << y;
        EXPECT_EQ(row_trimmed(s, y), y == 9 ? row9 : y == 10 ? row10 : "") << "row " << y;
    }
    EXPECT_TRUE(s.cursor_visible);
    EXPECT_EQ(s.cursor_x, 1);
    EXPECT_EQ(s.cursor_y, 12);
}

::testing::AssertionResult field_shows(const shell::Screen& s, const FieldSpec& f,
                                       const std::string& text) {
    const shell::Rect& r = f.rect;
    const int width = r.right - r.left + 1;
    const int len = cells_of(text);
    // Padded to the width of the field, so leftovers behind the text count as a mismatch: "12" in
    // five cells is wanted as "12" and three blanks. Text wider than the field cannot match.
    const std::string want = text + std::string(width > len ? width - len : 0, ' ');
    const std::string got = cells_text(s, r.left, r.top, width);
    if (got != want)
        return ::testing::AssertionFailure()
               << f.label << " field shows \"" << got << "\", expected \"" << want << "\"";
    // Covers just the cells of the text, since a blank shows no foreground; the loop below checks
    // the background of the whole field.
    if (!colours_are(s, r.left, r.top, len, f.colour, shell::LIGHTGRAY))
        return ::testing::AssertionFailure()
               << f.label << " field text not in colour " << f.colour << " on light grey";
    for (int x = r.left; x <= r.right; ++x)
        if (s.at(x, r.top).bg != shell::LIGHTGRAY)
            return ::testing::AssertionFailure()
                   << f.label << " field background changed at column " << x;
    return ::testing::AssertionSuccess();
}

namespace {

const shell::KeyRow* row_of(const shell::Program& p, shell::Key k) {
    // A key with code 0 is an extended one and is looked up by its scan code.
    return k.code ? shell::find_key(p, k.code, false) : shell::find_key(p, k.scan, true);
}

bool listed(std::string_view plain, int c) {
    // A capital is looked up as its small letter, so "q" in plain stands for 'Q' too.
    const int lower = std::tolower(c);
    return plain.find(static_cast<char>(std::isalpha(c) ? lower : c)) != std::string_view::npos;
}

}  // namespace

::testing::AssertionResult table_answers(const shell::Program& p, std::string_view plain,
                                         std::initializer_list<std::uint8_t> scans,
                                         std::string_view alt_alike) {
    // Starts at 1 because row_of takes code 0 as the mark of an extended key.
    for (int c = 1; c < 256; ++c) {
        const bool answered = row_of(p, key(static_cast<char>(c))) != nullptr;
        if (answered != listed(plain, c))
            return ::testing::AssertionFailure()
                   << "plain code " << c << (answered ? " has a row" : " has no row");
        const bool want_scan = std::find(scans.begin(), scans.end(), c) != scans.end();
        if ((row_of(p, ext(static_cast<std::uint8_t>(c))) != nullptr) != want_scan)
            return ::testing::AssertionFailure()
                   << "scan code " << c << (want_scan ? " has no row" : " has a row");
    }
    // Compares the addresses of the rows: two rows that merely do the same thing would not pass.
    for (char c : plain)
        if (std::isalpha(static_cast<unsigned char>(c)) &&
            row_of(p, key(static_cast<char>(std::toupper(c)))) != row_of(p, key(c)))
            return ::testing::AssertionFailure()
                   << "'" << c << "' and its capital run different rows";
    for (char c : alt_alike)
        if (row_of(p, alt(c)) != row_of(p, key(c)))
            return ::testing::AssertionFailure()
                   << "Alt+" << c << " does not run the row of '" << c << "'";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
