/*
 * Drives shell::run through a small made-up program with scripted keys, then checks the screens,
 * the number of callback calls and the settings left behind. PROBE's callbacks and key actions
 * work on the globals calls, value and flag. SetUp clears the counters, a test queues its keys on
 * host, run() plays them and keeps the final screen, and saved() loads the stored value back. As
 * saved() overwrites value, it belongs after run(). The FindKey test at the end asks the key table
 * directly, without a console.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/console/console.h"
#include "shell/console/field.h"
#include "shell/flow.h"
#include "shell/console/keys.h"
#include "tests/support/own_store.h"
#include "tests/support/checks.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "shell/real/real.h"

using namespace testing_support;
using shell::screen;

namespace {

// A program with one quantity, counting what the flow calls.
struct Calls {
    int defaults = 0, drawing = 0, gelb = 0, anzeige = 0;
} calls;
Real value;
std::uint8_t flag;

const shell::SettingsField FIELDS[] = {shell::real_field(&value, {0, 100}),
                                       shell::flag_field(&flag)};

// The columns follow from the texts: " Die " fills 1 to 5 and "gelb" 6 to 9, so the next piece
// begins at 10. The codes 24 and 25 appear on the screen as ↑ and ↓.
const shell::Piece INTRO[] = {
    {1, 5, " ACHTUNG:", shell::LIGHTGREEN},
    {1, 6, " Die "},
    {6, 6, "gelb", shell::YELLOW},
    {10, 6, " ist gelb."},
    {1, 8, " Pfeile %c und %c", shell::BLACK, 24, 25},
};

// The rows cover a key named by letters only, by scan code only, and by both. An empty string or a
// 0 means the row has no key of that kind.
const shell::KeyRow KEYS[] = {
    {"Xx", 0, [] { value += 1; }},
    {"", shell::scan::ALT_X, [] { value -= 1; }},
    {"Rr", shell::scan::ALT_R, [] { value = 0; }},
};

const shell::Program PROBE{
    "Probe-Berechnung (grob)",
    16,
    INTRO,
    "probe - eine Probe",
    "Version vom 24.12.2026",
    [] { value = 0, flag = 0; },
    [] {
        ++calls.defaults;
        // Without a settings file a run counts from 10, which the expected values below build on.
        value = 10;
        flag = 1;
    },
    {"probe", FIELDS},
    [] {
        ++calls.drawing;
        // Leaves a window and colours of its own behind, so a test can tell whether the exit
        // screen got rid of them.
        window(1, 1, 80, 1);
        textcolor(shell::BLUE);
        textbackground(shell::LIGHTCYAN);
        clrscr();
        window(1, 2, 80, 25);
        textcolor(shell::BLACK);
        textbackground(shell::LIGHTGRAY);
        clrscr();
    },
    [] { ++calls.gelb; },
    [] {
        ++calls.anzeige;
        shell::show(shell::ValueField{{1, 5, 20, 5}, shell::BLACK, "%2.1Lf"}, value);
    },
    KEYS,
    {},
    nullptr,
    nullptr};

class Flow : public ::testing::Test {
protected:
    ScratchDir dir{"probe"};
    ScriptHost host;

    void SetUp() override { calls = {}; }
    // The fixture lives only as long as this method, so the screen is copied to last before it
    // goes.
    void run() {
        ConsoleFixture fixture(host);
        shell::run(PROBE, testing_support::own_store(PROBE.settings));
        last = screen();
    }
    Real saved() {
        // -1 lies outside the field's range of 0 to 100, so a load that leaves value alone cannot
        // pass for a saved value.
        value = -1;
        testing_support::own_rem(PROBE.settings);
        return value;
    }
    shell::Screen last;
};

TEST_F(Flow, IntroScreenTitleBoxAndInstructionArea) {
    shell::Screen s;
    // With a single key in the script this keeps the intro screen, before ESC replaces it.
    host.before_key = [&](std::size_t) { s = screen(); };
    host.plain(shell::ESC);
    run();
    EXPECT_EQ(row_text(s, 1), " " + std::string(78, '*') + " ");
    EXPECT_EQ(row_text(s, 2),
              " *             Probe-Berechnung (grob)" + std::string(40, ' ') + "* ");
    EXPECT_EQ(row_text(s, 3), row_text(s, 1));
    EXPECT_TRUE(colours_are(s, 1, 1, 80, shell::WHITE, shell::LIGHTCYAN));
    EXPECT_TRUE(colours_are(s, 1, 3, 80, shell::WHITE, shell::LIGHTCYAN));
    EXPECT_EQ(row_trimmed(s, 4), "");
    EXPECT_EQ(row_trimmed(s, 5), " ACHTUNG:");
    // The arguments are column, row and number of cells: the leading blank is passed over and the
    // 8 cells from column 2 are "ACHTUNG:".
    EXPECT_TRUE(colours_are(s, 2, 5, 8, shell::LIGHTGREEN, shell::LIGHTGRAY));
    EXPECT_EQ(row_trimmed(s, 6), " Die gelb ist gelb.");
    EXPECT_TRUE(colours_are(s, 6, 6, 4, shell::YELLOW, shell::LIGHTGRAY));
    EXPECT_TRUE(colours_are(s, 2, 6, 4, shell::BLACK, shell::LIGHTGRAY));
    EXPECT_EQ(row_trimmed(s, 8), " Pfeile ↑ und ↓");
    EXPECT_EQ(row_trimmed(s, 22), "");
    EXPECT_EQ(row_trimmed(s, 23), "               (ESC)-Programm verlassen.");
    // Fifteen blanks put "(ESC)" in columns 16 to 20; the 20 black cells from column 21 are
    // "-Programm verlassen.".
    EXPECT_TRUE(colours_are(s, 16, 23, 5, shell::RED, shell::LIGHTGRAY));
    EXPECT_TRUE(colours_are(s, 21, 23, 20, shell::BLACK, shell::LIGHTGRAY));
    EXPECT_EQ(row_trimmed(s, 24), " (Leertaste / Space)-Weiter im Programm");
    EXPECT_TRUE(colours_are(s, 2, 24, 19, shell::RED, shell::LIGHTGRAY));
    EXPECT_EQ(row_trimmed(s, 25), "");
    EXPECT_TRUE(colours_are(s, 1, 25, 80, shell::LIGHTGREEN, shell::LIGHTGRAY));
}

TEST_F(Flow, EscOnTheIntroScreenShowsTheExitScreenAndSaves) {
    host.plain(shell::ESC);
    run();
    EXPECT_EQ(calls.defaults, 1);
    EXPECT_EQ(calls.drawing, 0);
    expect_exit_screen(last, "            probe - eine Probe",
                       "            Version vom 24.12.2026");
    EXPECT_EQ(saved(), 10);
}

TEST_F(Flow, AnyOtherKeyRunsTheStartSequenceAgainAndReadsTheFileAgain) {
    host.type("x");
    host.ext(shell::scan::F1);  // two codes, each a restart
    host.plain(shell::ESC);
    run();
    // One start at the beginning, one for the x and two for F1, which arrives as a 0 and a scan
    // code.
    EXPECT_EQ(calls.defaults, 4);
    EXPECT_EQ(calls.drawing, 0);
    EXPECT_EQ(saved(), 10);
}

TEST_F(Flow, RestartTakesOverAFileChangedMeanwhile) {
    // Both differ from the defaults 10 and 1. Each start sets the defaults first and reads the
    // file after them, so 33 must win over 10.
    value = 33;
    flag = 2;
    testing_support::own_rems(PROBE.settings);
    host.type("q").plain(shell::ESC);
    run();
    EXPECT_EQ(saved(), 33);
}

TEST_F(Flow, KeyLoopRecomputesAfterEveryTableKeyOnly) {
    host.type(" xxX").ext(shell::scan::ALT_X).type("ab!").ext(shell::scan::UP).ext(shell::scan::F1);
    run();
    EXPECT_EQ(calls.drawing, 1);
    EXPECT_EQ(calls.gelb, 1);
    // One display on entering the loop, then one each for x, x, X and Alt-X. The value goes 10,
    // 13, 12; the other keys change nothing.
    EXPECT_EQ(calls.anzeige, 1 + 4);
    EXPECT_EQ(saved(), 12);
}

TEST_F(Flow, ZeroFollowedByEscDoesNotLeaveTheLoop) {
    host.type(" ");
    // Sends a 0 and then ESC's code, which is a scan code there and must not end the loop; the x
    // after it still counts.
    host.ext(shell::ESC);
    host.type("x");
    run();
    EXPECT_EQ(calls.anzeige, 2);
    EXPECT_EQ(saved(), 11);
}

TEST_F(Flow, EscInTheKeyLoopSavesTheValueOfTheKeyJustBefore) {
    host.type(" xr").type("x").plain(shell::ESC).type("xxxx");
    run();
    // Space, x, r, x and ESC are read and the last four x stay unread. The value goes 10, 11, 0,
    // 1.
    EXPECT_EQ(host.keys_read(), 5u);
    EXPECT_EQ(saved(), 1);
    // The schematic's colours and window are gone from the exit screen.
    expect_exit_screen(last, "            probe - eine Probe",
                       "            Version vom 24.12.2026");
}

TEST_F(Flow, CursorHiddenFromTheIntroScreenToTheExitPath) {
    bool hidden_at_every_key = true;
    // The &= keeps a single visible moment on record, whatever the later keys show.
    host.before_key = [&](std::size_t) { hidden_at_every_key &= !screen().cursor_visible; };
    host.type(" xx");
    // The steps of run(), but with the fixture still alive afterwards, so that screen() can be
    // asked once shell::run has returned.
    ConsoleFixture fixture(host);
    shell::run(PROBE, testing_support::own_store(PROBE.settings));
    EXPECT_TRUE(hidden_at_every_key);
    EXPECT_TRUE(screen().cursor_visible);
}

TEST(FindKey, PlainCodesAndScanCodes) {
    EXPECT_EQ(shell::find_key(PROBE, 'x', false), &KEYS[0]);
    EXPECT_EQ(shell::find_key(PROBE, 'X', false), &KEYS[0]);
    EXPECT_EQ(shell::find_key(PROBE, shell::scan::ALT_X, true), &KEYS[1]);
    EXPECT_EQ(shell::find_key(PROBE, 'R', false), &KEYS[2]);
    EXPECT_EQ(shell::find_key(PROBE, shell::scan::ALT_R, true), &KEYS[2]);
    EXPECT_EQ(shell::find_key(PROBE, shell::scan::ALT_X, false), nullptr);  // 45 is "-"
    EXPECT_EQ(shell::find_key(PROBE, 'x', true), nullptr);
    // A 0 must match neither the end of a row's string nor the 0 that stands for no scan code in
    // the first row.
    EXPECT_EQ(shell::find_key(PROBE, 0, false), nullptr);
    EXPECT_EQ(shell::find_key(PROBE, 0, true), nullptr);
}

}  // namespace
