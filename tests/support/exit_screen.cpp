/*
 * Expects an exit screen that is light gray on black throughout, with text on rows 9 and 10 alone
 * and a visible cursor at column 1 of row 12.
 */
#include <gtest/gtest.h>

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

}  // namespace testing_support
