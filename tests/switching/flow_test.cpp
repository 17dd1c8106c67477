/*
 * Checks what tigrun puts on the in-memory screen, in two ways. The Drawing tests call the drawing
 * functions directly and compare characters and colours cell by cell with the tables below. The
 * Flow tests play a key script through a whole run and look at copies of the screen taken at the
 * key requests and at the end. Both share DRAWING, so a change to the schematic's text has to be
 * made there once.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/console/console.h"
#include "switching/tigrun.h"
#include "tests/support/screen_text.h"
#include "tests/support/script_host.h"
#include "tests/switching/support.h"

namespace {

using testing_support::cells_text;
using testing_support::colours_are;
using testing_support::row_text;
using testing_support::row_trimmed;

// Rows 2 to 25 of the schematic screen before gelb and the value fields.
const char* const DRAWING[] = {
    "",
    "                                ┌──────o +Ub=",
    "                               ┌┴┐",
    "                    Ic        ││ │ Rc= (mit ↑ ↓ sowie ALT/STRG stellen!)",
    "                              ↓│ │",
    "                               └┬┘",
    "               I Basis          ┴──────o U Schalt (ein/aus)",
    "                              /          ein=Ub=",
    "    (max.         ──→    █  /            aus=ca.0.2V",
    "     positiv)   ┌─────┐  █/",
    "     Uein=  o───┤     ├──█",
    "                └─────┘  █\\              ß-(Trans.-Verstärkung)",
    "               Rv=       █  \\            genau gemessen =",
    "                              \\",
    "                               │",
    "   Übersteuerungsfaktor (m)    │",
    "   (sollte zwischen 5-10,      │",
    "    zur Not höher 3 liegen)    │",
    "   ==>                         │                   Mit (ESC) Prg. verlassen!",
    "                             ──┴──",
    "",
    "",
    "",
    "",
};

// A run of len cells on row y, starting at column x, with the foreground expected there.
struct Coloured {
    int x, y, len, fg;
};

// Cells of the drawing area that are not black: the yellow pieces of the
// drawing and what gelb paints.
const Coloured YELLOW_PIECES[] = {
    {45, 5, 3, shell::YELLOW},   // ↑ ↓ of Rc, and the blank between them
    {57, 20, 3, shell::YELLOW},  // ESC
};
// The yellow cells are the letters of the keys b, e, r and v, found in "+Ub=", "Uein=", "Rv=" and
// "Verstärkung". The green ones are the "Ub" and "0.2V" of the switch's two output states.
const Coloured GELB[] = {
    {44, 3, 1, shell::YELLOW},  {7, 12, 1, shell::YELLOW}, {16, 14, 1, shell::YELLOW},
    {52, 13, 1, shell::YELLOW}, {46, 9, 2, shell::GREEN},  {49, 10, 4, shell::GREEN},
};

// The end is exclusive: {45, 5, 3} covers columns 45 to 47 of row 5.
bool covers(const Coloured& c, int x, int y) { return c.y == y && x >= c.x && x < c.x + c.len; }

// Adds nothing to StateTest; it gives these tests a suite name of their own.
class Drawing : public tigrun_test::StateTest {};

TEST_F(Drawing, TitleBar) {
    tigrun::drawing();
    // 22 blanks, 34 characters of title and 24 blanks make the full 80 cells, so leftovers at
    // either side would show.
    EXPECT_EQ(row_text(shell::screen(), 1),
              std::string(22, ' ') + "npn-Schaltstufen-Berechnung (grob)" + std::string(24, ' '));
    EXPECT_TRUE(colours_are(shell::screen(), 1, 1, 80, shell::BLUE, shell::LIGHTCYAN));
}

TEST_F(Drawing, DrawingRows) {
    tigrun::drawing();
    // Row 2 is entry 0 and row 25 is entry 23; row 1 has its own test.
    for (int y = 2; y <= 25; ++y)
        EXPECT_EQ(row_trimmed(shell::screen(), y), DRAWING[y - 2]) << "row " << y;
}

// Black on light grey everywhere but the yellow pieces; gelb adds its
// letters over the same characters.
TEST_F(Drawing, DrawingColoursAndHotKeyLetters) {
    tigrun::drawing();
    // This has to be a copy: gelb paints on the live screen, and the characters from before it are
    // needed for the comparison.
    const shell::Screen drawn = shell::screen();
    tigrun::gelb();
    const shell::Screen& s = shell::screen();
    for (int y = 2; y <= 25; ++y) {
        for (int x = 1; x <= 80; ++x) {
            const shell::Cell& c = s.at(x, y);
            EXPECT_EQ(c.ch, drawn.at(x, y).ch) << "gelb changed (" << x << ", " << y << ")";
            EXPECT_EQ(c.bg, shell::LIGHTGRAY) << "(" << x << ", " << y << ")";
            // A blank shows no foreground, so only its character and background count here. The
            // blank between the two arrows gets its foreground checked by the colours_are call
            // after the loop.
            if (c.ch == U' ') continue;
            // Black is the rule and the tables hold the exceptions, so a coloured cell missing
            // from both tables fails, as does a listed cell left black.
            int fg = shell::BLACK;
            for (const Coloured& p : YELLOW_PIECES)
                if (covers(p, x, y)) fg = p.fg;
            for (const Coloured& p : GELB)
                if (covers(p, x, y)) fg = p.fg;
            EXPECT_EQ(c.fg, fg) << "(" << x << ", " << y << ") " << cells_text(s, x, y, 1);
        }
    }
    EXPECT_EQ(cells_text(s, 45, 5, 3), "↑ ↓");
    // Looks at the copy, which shows that these pieces are yellow from drawing() itself and not
    // from gelb.
    EXPECT_TRUE(colours_are(drawn, 45, 5, 3, shell::YELLOW, shell::LIGHTGRAY));
    EXPECT_TRUE(colours_are(drawn, 57, 20, 3, shell::YELLOW, shell::LIGHTGRAY));
    // These texts tie the coordinates in GELB to the letters meant; the colour loop alone would
    // accept a wrong position if table and program agreed on it.
    EXPECT_EQ(cells_text(s, 44, 3, 1), "b");
    EXPECT_EQ(cells_text(s, 46, 9, 2), "Ub");
    EXPECT_EQ(cells_text(s, 49, 10, 4), "0.2V");
}

// The whole run on the in-memory screen: intro, schematic, exit.
class Flow : public tigrun_test::RunTest {
protected:
    // Plays keys through one run and keeps the screens the tests look at. The first key is asked
    // for on the intro, the second on the schematic.
    void run_keys(const std::string& keys) {
        host.type(keys);
        exit_ = run();
        intro_ = at_key(0);
        // A run that ends on the intro asks for one key only; schematic_ then keeps its initial
        // state, and at_key(1) would be out of range.
        if (host.screens.size() > 1) schematic_ = at_key(1);
    }
    shell::Screen intro_, schematic_, exit_;
};

// The text is compared with the trimmed row, so blanks at its start count and it must have none at
// its end.
struct IntroLine {
    int row;
    const char* text;
};

// Rows 1 to 3 are left out; the title in row 2 is checked separately because of its frame.
const IntroLine INTRO[] = {
    {4, ""},
    {5, " ACHTUNG:"},
    {6, " Dies soll nur eine grobe npn-Transistor-Berechnung sein."},
    {7, " Wichtig ist, daß der Übersteuerungsfaktor (m) bei mindestens 3 (besser 5-10)"},
    {8, " liegen sollte."},
    {9, ""},
    {10, " Der Widerstand Rv, die Spannunen Ub und Uein sowie die Verstärkung ß kann mit"},
    {11, " dem gelben Buchstaben aufwärts gestellt werden und mit ALT gedrückt halten,"},
    {12, " wird abwärts gestellt."},
    {13, " Bei Widerständen wird die E24-Widerstandsreihe verwendet."},
    {14, ""},
    {15, " Bei dem Widerstand Rc kann man die Cousor-Tasten ↑ und ↓ verwendet. In Ver-"},
    {16, " bindung mit Strg- und Alt- gedrückt halten wird in größeren Schritten ge-"},
    {17, " stellt. Es wird hier nicht die E24-Widerstandsreihe verwendet, da z.B. ein"},
    {18, " Relais an dieser Stelle einen \"krummen\" Widerstandswert annehmen kann."},
    {19, ""},
    {20, " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"TIGRUN.TXT\" DURCHLIEST!"},
    {21, " Beim Verlassen werden die Werte zwischengespeichert."},
    {22, ""},
    {23, "               (ESC)-Programm verlassen."},
    {24, " (Leertaste / Space)-Weiter im Programm"},
    {25, ""},
};

TEST_F(Flow, IntroScreen) {
    run_keys(" ");
    // The title starts in column 21 and ends in 54; 24 blanks later the closing star stands in
    // column 79.
    EXPECT_EQ(row_trimmed(intro_, 2), " *                  npn-Schaltstufen-Berechnung (grob)" +
                                          std::string(24, ' ') + "*");
    EXPECT_EQ(cells_text(intro_, 21, 2, 34), "npn-Schaltstufen-Berechnung (grob)");
    for (const IntroLine& l : INTRO)
        EXPECT_EQ(row_trimmed(intro_, l.row), l.text) << "row " << l.row;
    // "ACHTUNG:" is the coloured heading in columns 2 to 9, which is why the loop for black text
    // starts at row 6.
    EXPECT_TRUE(colours_are(intro_, 2, 5, 8, shell::LIGHTGREEN, shell::LIGHTGRAY));
    // Every other character of rows 6 to 21 black on light grey.
    for (int y = 6; y <= 21; ++y) {
        for (int x = 1; x <= 80; ++x) {
            const shell::Cell& c = intro_.at(x, y);
            EXPECT_EQ(c.bg, shell::LIGHTGRAY) << "(" << x << ", " << y << ")";
            if (c.ch != U' ') {
                EXPECT_EQ(c.fg, shell::BLACK) << "(" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_EQ(cells_text(intro_, 51, 15, 1), "↑");
    EXPECT_EQ(cells_text(intro_, 57, 15, 1), "↓");
}

// The expected values fit together: 4.800 mA over a gain of 400 needs 12 µA of base current, and
// 1400 µA over 12 µA is the factor 116.667.
TEST_F(Flow, SchematicScreenWithTheDefaults) {
    run_keys(" ");
    struct {
        int x, y;
        const char* text;
    } fields[] = {
        {42, 3, "+Ub=5.0 V"},   {42, 9, "ein=Ub=5.0 V"},
        {6, 13, "2.0 V"},       {42, 14, "genau gemessen =400"},
        {16, 15, "1.000 Kohm"}, {37, 6, "1.000 Kohm"},
        {16, 9, "1400 µA"},     {18, 6, "4.800 mA"},
        {4, 20, "==> 116.667"},
    };
    for (const auto& f : fields) {
        // Reads on to column 80, here 39 cells for x = 42, because a field's width is not given.
        const std::string got = cells_text(schematic_, f.x, f.y, 80 - f.x + 1);
        // Only the start is compared, so whatever follows on the row is ignored. The cut is by
        // bytes on both sides, which keeps "µA" whole.
        EXPECT_EQ(got.substr(0, std::string(f.text).size()), f.text) << "row " << f.y;
    }
    // The drawing itself is untouched outside the fields.
    for (int y : {2, 4, 7, 8, 10, 11, 12, 16, 17, 18, 19, 21, 22, 23, 24, 25})
        EXPECT_EQ(row_trimmed(schematic_, y), DRAWING[y - 2]) << "row " << y;
    EXPECT_FALSE(schematic_.cursor_visible);
}

// ESC on the intro screen leaves at once, and still saves. The shell's flow
// tests check the exit screen itself; here the run reaches it with tigrun's
// own two lines.
TEST_F(Flow, EscapeOnTheIntroScreen) {
    // The escape is the only key, so the screen the run leaves is already the exit screen.
    run_keys("\x1b");
    EXPECT_EQ(row_trimmed(exit_, 9), "            tigrun - grobe Berechnung einer npn-Schaltstufe");
    EXPECT_EQ(row_trimmed(exit_, 10), "            Version vom 24.12.2026");
    // Five reals of ten bytes make 50, and the fixed text behind them, SETTINGS_TRAILER, adds 108.
    EXPECT_EQ(dir.read_rem().size(), 158u);
}

}  // namespace
