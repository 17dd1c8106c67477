// The whole program on the in-memory screen: intro screen, schematic
// screen, key loop, exit screen and the settings file around them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "emitter/vardek.h"
#include "shell/console/keys.h"
#include "tests/emitter/support.h"
#include "tests/support/checks.h"
#include "tests/support/screen_text.h"
#include "tests/support/test_name.h"
#include "shell/real/real.h"

namespace vardek_test {
namespace {

namespace scan = shell::scan;
using testing_support::cells_text;
using testing_support::colours_are;
using testing_support::row_text;
using testing_support::row_trimmed;

// Compares glyphs and colours cell by cell, with coordinates counted from 1. The cursor is not
// part of a cell, so tests that care about it check cursor_visible themselves.
bool same_cells(const shell::Screen& a, const shell::Screen& b) {
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x)
            if (!(a.at(x, y) == b.at(x, y))) return false;
    return true;
}

// Screen rows 2 to 25 as the drawing leaves them.
const char* const DRAWING[] = {
    "           ┌────────────────┬──────o +Ub=           Verstärkung:                ",
    "     R1   ┌┴┐              ┌┴┐                                                  ",
    "          │ │           Ic││ │                      Ein.-Imp.:                  ",
    "          │ │             ↓│ │Rc=                                               ",
    "          └┬┘              └┬┘                      Ausgangs-Impedanz: ==> Rc   ",
    "           ││Iq             ┴──────o NFaus                                      ",
    "           │↓              / Uc=½Ub=                Ic=                         ",
    "           │   I Basis  █ /                         Iq=                         ",
    "           │  ─────→    █/    Mit h gilt Uc=½Ub.    I Basis=                    ",
    " NFein o───┼────────────█     Mit j wird Uc                                     ",
    "           │UBasis=     █\\    justiert.             ß-(Trans.-Verstärkung)      ",
    "           │            █ \\                         gemessen =                  ",
    "           │               \\ Ue=                                                ",
    "           │                 │                         Ube=                     ",
    "     R2   ┌┴┐              │┌┴┐     Re=                                         ",
    "          │ │         Ie=Ic↓│ │                                           Ube   ",
    "          │ ││              └┬┘                        Bei Ic ca. 0.1mA = 0.55V ",
    "          └┬┘↓Iq           \\┌┴┐     Einstellregler         Ic ca. 2.0mA = 0.65V ",
    "           │                │\\│     Rp=                    Ic ca. 100mA = 0.80V ",
    "           │                └┬┘\\                           einstellen !!!       ",
    "           │                 │ ▀▀▀ +                                            ",
    "           │                 │ ─┬─   Elko ca. 5µf    Mit (ESC) Prg. verlassen!  ",
    "         ──┴──             ──┴──┴──                                             ",
    "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12            ",
};

struct Cell {
    int x, y;
};
// Column and row of the single letters that gelb() turns yellow: (7, 3) is the 1 of "R1", (40, 2)
// the b of "+Ub=". A letter moved in DRAWING has to be moved here as well.
const Cell HOTKEYS[] = {{7, 3},   {7, 16},  {32, 5},  {40, 2},  {38, 16}, {56, 15},
                        {38, 20}, {63, 12}, {35, 10}, {35, 11}, {10, 25}, {38, 25}};

bool is_hotkey(int x, int y) {
    for (Cell c : HOTKEYS)
        if (c.x == x && c.y == y) return true;
    // These three cells are kept apart from the list because drawing() already paints them yellow,
    // before gelb() runs.
    return y == 23 && x >= 59 && x <= 61;  // "ESC"
}

// Comparing the top row alone is enough since each field is one row high. The drawing may leave
// text of its own inside a field, such as the "½Ub=" from column 33 of row 8, which the value then
// overwrites; such cells cannot be compared with DRAWING.
bool in_field(int x, int y) {
    for (const FieldSpec& f : FIELDS)
        if (y == f.rect.top && x >= f.rect.left && x <= f.rect.right) return true;
    return false;
}

// The cell of the drawing at (x, y), as one UTF-8 character.
std::string drawing_cell(int x, int y) {
    // DRAWING begins with screen row 2, so y must lie between 2 and 25.
    const std::string row = DRAWING[y - 2];
    std::size_t i = 0;
    // Columns are characters, not bytes, so each step passes a lead byte and then its continuation
    // bytes (10xxxxxx). In row 2 the eleven blanks take bytes 0 to 10 and the corner at column 12
    // takes bytes 11 to 13, so column 13 starts at byte 14.
    for (int col = 1; col < x; ++col) {
        ++i;
        while (i < row.size() && (static_cast<unsigned char>(row[i]) & 0xC0) == 0x80) ++i;
    }
    std::size_t j = i + 1;
    while (j < row.size() && (static_cast<unsigned char>(row[j]) & 0xC0) == 0x80) ++j;
    return row.substr(i, j - i);
}

// 15 blanks, 39 characters of title and 26 blanks make the full 80 columns.
const std::string TITLE_BAR =
    std::string(15, ' ') + "npn-Emitterschaltungs-Berechnung (grob)" + std::string(26, ' ');

// Drawing calls the painting functions directly on the in-memory screen; Flow plays keys through
// the whole program with run().
class Drawing : public StateTest {};
class Flow : public RunTest {};

// No values have been written yet, so even the field cells must match the drawing, including the
// "E12" it puts after "Jetzt:". Only "ESC" is yellow at this stage.
TEST_F(Drawing, EveryRowAsDrawn) {
    vardek::drawing();
    const shell::Screen& s = shell::screen();
    EXPECT_EQ(row_text(s, 1), TITLE_BAR);
    EXPECT_TRUE(colours_are(s, 1, 1, 80, shell::BLUE, shell::LIGHTCYAN));
    for (int y = 2; y <= 25; ++y) {
        EXPECT_EQ(row_text(s, y), DRAWING[y - 2]) << "row " << y;
        for (int x = 1; x <= 80; ++x) {
            const bool esc = y == 23 && x >= 59 && x <= 61;
            EXPECT_TRUE(
                colours_are(s, x, y, 1, esc ? shell::YELLOW : shell::BLACK, shell::LIGHTGRAY))
                << "cell (" << x << ", " << y << ")";
        }
    }
}

TEST_F(Drawing, GelbPaintsTheLettersOverThemselves) {
    vardek::drawing();
    // This must be a copy: gelb() paints on the same screen, and a reference would compare that
    // screen with itself.
    const shell::Screen drawn = shell::screen();
    vardek::gelb();
    const shell::Screen& s = shell::screen();
    for (int y = 2; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            ASSERT_EQ(s.at(x, y).ch, drawn.at(x, y).ch) << "cell (" << x << ", " << y << ")";
            const int fg = is_hotkey(x, y) ? shell::YELLOW : shell::BLACK;
            ASSERT_TRUE(colours_are(s, x, y, 1, fg, shell::LIGHTGRAY))
                << "cell (" << x << ", " << y << ")";
        }
}

// The intro screen and its keys.
const char* const INTRO[] = {
    "",
    " ACHTUNG:",
    " Dies soll nur eine grobe npn-Transistor-Berechnung sein. Es wird",
    " davon ausgegangen, dass am Kollektor die halbe Betriebsspannung an-",
    " liegt. Damit erzielt man ein verzerrungsfreies NF-Signal, welches",
    " eine große Amplitude aufweisen kann, ohne die Kennlinie des Transistors",
    " zu kennen.",
    "",
    " Die gelb hervorgehobenen Buchstaben sind auch gleich die Tastatur-",
    " zeichen mit denen \"zunehmend\" eingestellt wird. \"Abwärts\" wird",
    " mit ALT-gedrückt halten und dann das Zeichen eingeben eingestellt!!",
    " Bei Widerständen wird in der E12/E24-Werte-Reihe angezeigt und berechnet!!!",
    "",
    " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"VARDEK.TXT\" DURCHLIEST!",
    "",
    "",
    "",
    " Beim Verlassen werden die Werte zwischengespeichert.",
    "",
    "               (ESC)-Programm verlassen.",
    " (Leertaste / Space)-Weiter im Programm",
    "",
};  // rows 4 to 25

struct Span {
    int y, first, last, colour;
};
// Row, first and last column (both included) and colour: row 12 has "gelb" in columns 6 to 9.
// Rewording a line of INTRO before a coloured word shifts its columns.
const Span COLOURED[] = {
    {5, 2, 9, shell::LIGHTGREEN}, {12, 6, 9, shell::YELLOW}, {14, 39, 45, shell::YELLOW},
    {23, 16, 20, shell::RED},     {24, 2, 20, shell::RED},
};

int intro_colour(int x, int y) {
    for (const Span& s : COLOURED)
        if (s.y == y && x >= s.first && x <= s.last) return s.colour;
    return shell::BLACK;
}

// The host keeps one screen for each wait, so screens[n] is what the user sees before key n is
// read. With no keys queued, screens[0] is therefore the intro.
TEST_F(Flow, IntroScreen) {
    run();
    ASSERT_GE(host.screens.size(), 1u);
    const shell::Screen& s = host.screens[0];
    std::string stars(80, '*');
    stars.front() = stars.back() = ' ';
    EXPECT_EQ(row_text(s, 1), stars);
    EXPECT_EQ(row_text(s, 2), " *" + std::string(13, ' ') +
                                  "npn-Emitterschaltungs-Berechnung (grob)" + std::string(24, ' ') +
                                  "* ");
    EXPECT_EQ(row_text(s, 3), stars);
    for (int y = 1; y <= 3; ++y)
        EXPECT_TRUE(colours_are(s, 1, y, 80, shell::WHITE, shell::LIGHTCYAN)) << "row " << y;
    for (int y = 4; y <= 25; ++y) {
        EXPECT_EQ(row_trimmed(s, y), INTRO[y - 4]) << "row " << y;
        for (int x = 1; x <= 80; ++x) {
            EXPECT_EQ(s.at(x, y).bg, shell::LIGHTGRAY) << "cell (" << x << ", " << y << ")";
            // The foreground of a blank cannot be seen, so only its background is checked.
            if (s.at(x, y).ch != U' ') {
                EXPECT_EQ(s.at(x, y).fg, intro_colour(x, y)) << "cell (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_FALSE(s.cursor_visible);
}

// Any key but ESC and Space starts over and reads the file again.
TEST_F(Flow, OtherKeyOnTheIntroReadsTheFileAgain) {
    host.keys(typed("x "));
    // The file is written while the program already waits at the intro for its first key, after
    // the first reading. The 12 V can thus only come from the second reading that the x causes.
    // The image still holds Uc = 2.5, so the 6.00 V also shows that Uc is worked out again from
    // Ub.
    host.before_key = [&](std::size_t n) {
        if (n != 0) return;
        State s = defaults_state();
        s.Ub = 12;
        dir.write_rem(image_of(s));
    };
    run();
    ASSERT_GE(host.screens.size(), 3u);
    EXPECT_TRUE(same_cells(host.screens[0], host.screens[1]));
    EXPECT_TRUE(field_shows(host.screens[2], UB, "12.0 V"));
    EXPECT_TRUE(field_shows(host.screens[2], UC, "½Ub=6.00 V"));
}

// A key of the key table on the intro screen changes nothing either.
TEST_F(Flow, KeysOnTheIntroChangeNoValue) {
    // Each of these keys merely brings the intro back; the Space at the end leads on to the
    // schematic, where a changed value would show.
    host.keys(typed("bbv1") + ext(scan::ALT_B) + typed(" "));
    run();
    const shell::Screen& s = host.screens.back();
    for (int f = 0; f < FIELD_COUNT; ++f) EXPECT_TRUE(field_shows(s, Field(f), DEFAULT_FIELDS[f]));
}

TEST_F(Flow, SchematicScreen) {
    host.keys(typed(" "));
    run();
    ASSERT_GE(host.screens.size(), 2u);
    const shell::Screen& s = host.screens[1];
    EXPECT_EQ(row_text(s, 1), TITLE_BAR);
    EXPECT_TRUE(colours_are(s, 1, 1, 80, shell::BLUE, shell::LIGHTCYAN));
    for (int y = 2; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            // Field cells are left to field_shows below, which knows the expected values.
            if (in_field(x, y)) continue;
            ASSERT_EQ(cells_text(s, x, y, 1), drawing_cell(x, y))
                << "cell (" << x << ", " << y << ")";
            const int fg = is_hotkey(x, y) ? shell::YELLOW : shell::BLACK;
            ASSERT_TRUE(colours_are(s, x, y, 1, fg, shell::LIGHTGRAY))
                << "cell (" << x << ", " << y << ")";
        }
    for (int f = 0; f < FIELD_COUNT; ++f) EXPECT_TRUE(field_shows(s, Field(f), DEFAULT_FIELDS[f]));
    EXPECT_EQ(cells_text(s, 66, 25, 3), "E12");
    EXPECT_FALSE(s.cursor_visible);
}

struct Sequence {
    const char* name;
    Keys keys;
    std::vector<std::pair<Field, const char*>> shows;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct. It has to stay in the namespace of the type to be found.
std::ostream& operator<<(std::ostream& os, const Sequence& s) { return os << s.name; }

// In the last case j sets Uc to 2.55 V, which keeps Ub at 3.05 V or more. From 5.0 V, nineteen
// steps reach 3.1 V, the twentieth stops at the limit instead of 3.0 V, and the remaining ten
// change nothing.
const Sequence SEQUENCES[] = {
    {"trimmer up", typed("pppp"), {{RP, "1.000 Kohm"}, {GAIN, "3.5-14.2"}}},
    {"R1 up to the warning", typed("111111"), {{IQ, "FEHLER! Iq zu klein"}}},
    {"Re down to the gain limit",
     times(ext(scan::ALT_E), 18),
     {{GAIN, "400.0"}, {LIMIT, "Verstärkungsgrenze!"}}},
    {"Uc by hand, Ub down to its limit",
     typed("j") + times(ext(scan::ALT_B), 30),
     {{UB, "3.1 V"}, {UC, "2.55 V"}}},  // Ub = Uc + 0.5, a hair above 3.05
};

class FlowFields : public Flow, public ::testing::WithParamInterface<Sequence> {};

// The leading Space leaves the intro, where the keys under test would have no effect on the
// values.
TEST_P(FlowFields, AfterKeys) {
    host.keys(typed(" ") + GetParam().keys);
    run();
    const shell::Screen& s = host.screens.back();
    for (const auto& [f, text] : GetParam().shows) EXPECT_TRUE(field_shows(s, f, text));
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowFields, ::testing::ValuesIn(SEQUENCES),
                         testing_support::CaseName());

// A key outside the table changes nothing and redraws nothing: a mark put
// into a value field before the key is still there after it.
struct Ignored {
    const char* name;
    shell::Key key;
    bool redraws;
};

std::ostream& operator<<(std::ostream& os, const Ignored& c) { return os << c.name; }

// A character of 0 means an extended key, named by its scan code. The last three rows are keys
// that do redraw: they show that the mark really disappears when the fields are written again, so
// that its survival in the other rows means something.
const Ignored IGNORED[] = {
    {"x", {'x', 0}, false},
    {"shift 1", {'!', 0}, false},
    {"digit 3", {'3', 0}, false},
    {"Alt X", {0, scan::ALT_X}, false},
    {"cursor up", {0, scan::UP}, false},
    {"Ctrl up", {0, scan::CTRL_UP}, false},
    {"F1", {0, scan::F1}, false},
    {"unknown sequence", {0, scan::UNKNOWN}, false},
    {"b", {'b', 0}, true},
    {"Alt B", {0, scan::ALT_B}, true},
    {"i under E12", {'i', 0}, true},
};

class Redraw : public Flow, public ::testing::WithParamInterface<Ignored> {};

TEST_P(Redraw, NoRedraw) {
    host.keys(typed(" ") + GetParam().key);
    // Key 0 is the Space, so n == 1 is the moment when the schematic stands and the key under test
    // has not been read. Column 48 lies in the field but behind the text of the value, hence the
    // blank expected there after a redraw.
    host.before_key = [](std::size_t n) {
        if (n == 1) shell::screen().at(48, 2).ch = U'#';  // inside the supply voltage field
    };
    run();
    ASSERT_GE(host.screens.size(), 3u);
    // The mark must be in the screen kept before the key, otherwise the comparison of the two
    // screens would prove nothing.
    ASSERT_EQ(host.screens[1].at(48, 2).ch, U'#');
    if (GetParam().redraws) {
        EXPECT_EQ(host.screens[2].at(48, 2).ch, U' ');
    } else {
        EXPECT_TRUE(same_cells(host.screens[1], host.screens[2]));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Redraw, ::testing::ValuesIn(IGNORED), testing_support::CaseName());

// The shell's flow tests check the exit screen itself; here the run reaches
// it with vardek's own two lines.
TEST_F(Flow, ExitScreenAndTheFile) {
    host.keys(typed(" bb"));
    const shell::Screen s = run();
    EXPECT_EQ(row_trimmed(s, 9),
              "            vardek - grobe Berechnung einer npn-Emitterschaltung");
    EXPECT_EQ(row_trimmed(s, 10), "            Version 1.0.0 vom 24.12.2026");

    State want = defaults_state();
    // Added twice, as the two b keys do, and not once as 0.2: the file is compared as an exact
    // image, and the two sums may round differently.
    want.Ub += 0.1;
    want.Ub += 0.1;
    want.Uc = want.Ub / 2;
    EXPECT_EQ(dir.read_rem(), image_of(want));
}

TEST_F(Flow, NextRunStartsFromTheSavedValues) {
    // The first run has a host of its own, so its keys and kept screens do not mix with those of
    // the second. All that passes between the runs is the settings file: three b keys give 5.3 V,
    // and one 1 moves R1 from 100 to 120 kOhm.
    testing_support::ScriptHost first;
    first.keys(typed(" bbb1"));
    testing_support::run_flow(first);
    host.keys(typed(" "));
    run();
    const shell::Screen& s = at_key(1);
    EXPECT_TRUE(field_shows(s, UB, "5.3 V"));
    EXPECT_TRUE(field_shows(s, UC, "½Ub=2.65 V"));
    EXPECT_TRUE(field_shows(s, R1, "120.0000 Kohm"));
}

TEST_F(Flow, FileWithE24) {
    State st = defaults_state();
    st.reihe = 2;
    // Value n of E12 stands at 2n - 1 in E24, so 121 is the 100 kOhm that has index 61 in E12. The
    // other indices stay as they are and now mean smaller values: 45 under E24 is place 23 of E12,
    // 68 Ohm, and 31 is place 16, 18 Ohm. Loading does not convert them.
    st.ir1 = 121;
    dir.write_rem(image_of(st));
    host.keys(typed(" "));
    run();
    const shell::Screen& s = at_key(1);
    EXPECT_TRUE(field_shows(s, LABEL, "E24"));
    EXPECT_TRUE(field_shows(s, R1, "100.0000 Kohm"));
    EXPECT_TRUE(field_shows(s, RC, "0.0680 Kohm"));  // the same indices in E24
    EXPECT_TRUE(field_shows(s, RE, "0.0180 Kohm"));
}

struct Damage {
    const char* name;
    void (*change)(State&);
};

std::ostream& operator<<(std::ostream& os, const Damage& d) { return os << d.name; }

// One value of each kind that loading must reject: a mode flag other than 1 or 2, an index beyond
// the 85 of E12, and a voltage that is not a number. Lambdas without captures convert to the plain
// function pointer in Damage.
const Damage DAMAGED[] = {
    {"flag 3", [](State& s) { s.w_anzj = 3; }},
    {"index 200 under E12", [](State& s) { s.ir2 = 200; }},
    {"NaN", [](State& s) { s.Ube = std::numeric_limits<Real>::quiet_NaN(); }},
};

class FlowDamaged : public Flow, public ::testing::WithParamInterface<Damage> {};

// Only the damaged field takes its default: Ub 9 beside it stays, the
// collector voltage follows it, and the exit saves them.
TEST_P(FlowDamaged, OnlyTheDamagedFieldTakesItsDefault) {
    State st = defaults_state();
    // A valid value that differs from the default of 5 V, so that a reset of the whole state would
    // be noticed.
    st.Ub = 9;
    GetParam().change(st);
    dir.write_rem(image_of(st));
    host.keys(typed(" "));
    run();
    // The Uc of 2.5 in the file comes back as 4.5, half of 9, because the mode is still, or again
    // after "flag 3", the one where Uc follows Ub. Comparing the whole image checks the undamaged
    // fields too.
    State kept = defaults_state();
    kept.Ub = 9;
    kept.Uc = 4.5;
    EXPECT_EQ(dir.read_rem(), image_of(kept));
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowDamaged, ::testing::ValuesIn(DAMAGED),
                         testing_support::CaseName());

}  // namespace
}  // namespace vardek_test
