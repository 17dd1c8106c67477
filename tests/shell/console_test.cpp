/*
 * Calls the console functions and then reads the in-memory screen back. Positions count from 1,
 * gotoxy's within the window, while the checks use cells of the whole screen. The key and delay
 * tests set up a ScriptHost first and then build a ConsoleFixture on it, so that getch and delay
 * go to that host.
 */
#include <gtest/gtest.h>

#include "shell/console/console.h"
#include "shell/console/keys.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "shell/real/real.h"

using namespace testing_support;
using shell::screen;

namespace {

// The first text, 123.457 mA, is longer than the second; without the second clrscr the row would
// read 1.2.457 mA. 1.25 is an exact tie and rounds to the even 1.2.
TEST_F(ConsoleTest, OneLineFieldClearedAndWrittenShowsOnlyNewText) {
    window(10, 5, 20, 5);
    clrscr();
    cprintf("%2.3Lf mA", 123.4567L);
    window(10, 5, 20, 5);
    clrscr();
    cprintf("%2.1Lf", 1.25L);
    EXPECT_EQ(cells_text(screen(), 10, 5, 11), "1.2        ");
}

TEST_F(ConsoleTest, OutputPastTheRightEdgeIsCut) {
    window(75, 3, 78, 3);
    cprintf("123456789");
    EXPECT_EQ(cells_text(screen(), 73, 3, 8), "  1234  ");
}

// The third line is dropped without scrolling, which would move b up to row 24.
TEST_F(ConsoleTest, OutputBelowTheLastLineIsCut) {
    window(1, 24, 80, 25);
    cprintf("a\r\nb\r\nc");
    EXPECT_EQ(row_trimmed(screen(), 24), "a");
    EXPECT_EQ(row_trimmed(screen(), 25), "b");
    EXPECT_EQ(row_trimmed(screen(), 1), "");
}

TEST_F(ConsoleTest, Utf8GlyphsFillOneCellEach) {
    cprintf("µ½äß┌─┴█▀x");
    EXPECT_EQ(cells_text(screen(), 1, 1, 10), "µ½äß┌─┴█▀x");
}

TEST_F(ConsoleTest, CodesTwentyFourToTwentySevenAreArrows) {
    cprintf("%c%c%c%c", 24, 25, 26, 27);
    EXPECT_EQ(cells_text(screen(), 1, 1, 4), "↑↓→←");
}

// Position 3, 2 in a window that starts at 5, 10 is screen cell 7, 11; the line break returns to
// column 5, not 1.
TEST_F(ConsoleTest, WindowIsRelativeAndCarriageReturnLineFeedGoesToItsFirstColumn) {
    window(5, 10, 30, 12);
    gotoxy(3, 2);
    cprintf("ab\r\ncd");
    EXPECT_EQ(cells_text(screen(), 7, 11, 2), "ab");
    EXPECT_EQ(cells_text(screen(), 5, 12, 2), "cd");
    EXPECT_EQ(screen().cursor_x, 7);
    EXPECT_EQ(screen().cursor_y, 12);
}

TEST_F(ConsoleTest, ClrscrFillsOnlyTheWindowInTheCurrentColours) {
    window(2, 2, 3, 3);
    textbackground(shell::LIGHTGRAY);
    textcolor(shell::BLUE);
    clrscr();
    EXPECT_TRUE(colours_are(screen(), 2, 2, 2, shell::BLUE, shell::LIGHTGRAY));
    EXPECT_TRUE(colours_are(screen(), 2, 3, 2, shell::BLUE, shell::LIGHTGRAY));
    EXPECT_TRUE(colours_are(screen(), 1, 2, 1, shell::LIGHTGRAY, shell::BLACK));
    EXPECT_TRUE(colours_are(screen(), 4, 3, 1, shell::LIGHTGRAY, shell::BLACK));
}

TEST_F(ConsoleTest, TextTakesTheColoursSetBeforeIt) {
    textcolor(shell::YELLOW);
    textbackground(shell::LIGHTGRAY);
    cprintf("x");
    textcolor(shell::RED);
    cprintf("y");
    EXPECT_TRUE(colours_are(screen(), 1, 1, 1, shell::YELLOW, shell::LIGHTGRAY));
    EXPECT_TRUE(colours_are(screen(), 2, 1, 1, shell::RED, shell::LIGHTGRAY));
}

// The window from column 0 to 81 is refused whole, so the first one still holds, 11 columns wide:
// 12 and 0 both lie outside it, and z lands in its first cell.
TEST_F(ConsoleTest, InvalidWindowAndGotoxyAreIgnored) {
    window(10, 10, 20, 10);
    window(0, 1, 81, 25);
    gotoxy(12, 1);
    gotoxy(0, 1);
    cprintf("z");
    EXPECT_EQ(cells_text(screen(), 10, 10, 1), "z");
}

TEST_F(ConsoleTest, LongDoubleFormatsRoundTheExtendedValue) {
    Real ub = 5;
    for (int i = 0; i < 3; ++i) ub += 0.1;
    cprintf("%2.1Lf V", ub);
    EXPECT_EQ(row_trimmed(screen(), 1), "5.3 V");
}

TEST_F(ConsoleTest, CursorTypeHidesAndShows) {
    _setcursortype(_NOCURSOR);
    EXPECT_FALSE(screen().cursor_visible);
    _setcursortype(_NORMALCURSOR);
    EXPECT_TRUE(screen().cursor_visible);
}

TEST(Getch, ExtendedKeyGivesZeroThenItsScanCode) {
    ScriptHost host;
    host.ext(shell::scan::ALT_E).type("e");
    ConsoleFixture fixture(host);
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 18);
    EXPECT_EQ(getch(), 101);
}

// An arrow key gives two codes but counts as one key read. Once the script is used up, getch keeps
// answering 27, so loops that wait for ESC end.
TEST(Getch, EndOfInputAnswersEscForGood) {
    ScriptHost host;
    host.ext(shell::scan::UP);
    ConsoleFixture fixture(host);
    EXPECT_FALSE(shell::quit_requested());
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 72);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(getch(), 27);
    EXPECT_TRUE(shell::quit_requested());
    EXPECT_EQ(host.keys_read(), 1u);
}

TEST(Delay, GoesToTheHost) {
    ScriptHost host;
    ConsoleFixture fixture(host);
    delay(5000);
    ASSERT_EQ(host.pauses.size(), 1u);
    EXPECT_EQ(host.pauses[0], 5000u);
}

}  // namespace
