// The whole program on the in-memory screen: intro screen, schematic
// screen, key loop and exit screen, driven by a scripted keyboard.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/console/keys.h"
#include "shell/console/screen.h"
#include "tests/collector/support.h"
#include "tests/support/screen_text.h"
#include "tests/support/settings_bytes.h"
#include "shell/real/real.h"

using namespace solmir_test;
using namespace testing_support;
using shell::screen;
namespace s = solmir;
namespace scan = shell::scan;

namespace {

std::string pad(const std::string& utf8) {
    return utf8 + std::string(shell::COLS - cells_of(utf8), ' ');
}

// The schematic before any value field is written, rows 1 to 25.
const char* const DRAWING[] = {
    "               npn-Kollektorschaltungs-Berechnung (grob)                       ",
    "           ┌────────────────┬──────o +Ub=           Verstärkung: immer 1",
    "     R1   ┌┴┐               │                                       ",
    "          │ │              ││                       Ein.-Imp.:",
    "          │ │            Ic↓│                                ",
    "          └┬┘               │                       Ausgangs-Impedanz: ==> Re",
    "           ││Iq             │Uc=Ub                      ",
    "           │↓              /                        Ic=              ",
    "           │   I Basis  █ /   Mit h gilt Ue=½Ub.    Iq=              ",
    "           │  ─────→    █/    Mit j wird Ue         I Basis=                 ",
    " NFein o───┼────────────█       justiert.                                      ",
    "           │UBasis=     █\\                          ß-(Trans.-Verstärkung)",
    "           │            █ \\  Ue=½Ub=                   gemessen =    ",
    "           │               \\                                    ",
    "           │                 ├----─o NFaus          Ube=    ",
    "     R2   ┌┴┐              │┌┴┐  ┌─o oder hier     ",
    "          │ │         Ie=Ic↓│ │/     NFaus                             Ube",
    "          │ ││              │/│                     Bei Ic ca. 0.1mA = 0.55V",
    "          └┬┘↓Iq           /└┬┘ Re=                     Ic ca. 2.0mA = 0.65V",
    "           │                 │                          Ic ca. 100mA = 0.80V",
    "         ──┴──             ──┴── Mit e Festwiderst.      einstellen !!! ",
    "                                 oder mit p Einstell-  ",
    "                                 regler einstellen!    Mit (ESC) Prg. verlassen",
    "",
    "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12",
};
static_assert(std::size(DRAWING) == 25);

// The hot-key letters, in screen coordinates.
struct HotKey {
    int x, y;
    char32_t letter;
};
const HotKey HOT_KEYS[] = {
    {7, 3, U'1'},   {7, 16, U'2'},  {40, 2, U'b'},  {35, 9, U'h'},  {35, 10, U'j'}, {38, 21, U'e'},
    {43, 22, U'p'}, {53, 15, U'U'}, {63, 12, U'V'}, {10, 25, U'W'}, {38, 25, U'i'},
};

int yellow_cells(const shell::Screen& sc) {
    int n = 0;
    for (int y = 2; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x)
            n += sc.at(x, y).ch != U' ' && sc.at(x, y).fg == shell::YELLOW;
    return n;
}

void expect_hot_keys_yellow(const shell::Screen& sc) {
    for (const HotKey& k : HOT_KEYS) {
        EXPECT_EQ(sc.at(k.x, k.y).ch, k.letter) << k.x << "," << k.y;
        EXPECT_TRUE(colours_are(sc, k.x, k.y, 1, shell::YELLOW, shell::LIGHTGRAY))
            << k.x << "," << k.y;
    }
    // the letters and the "ESC" of row 23, nothing else (blanks cleared
    // while yellow was set do not show)
    EXPECT_EQ(yellow_cells(sc), 14);
}

class Flow : public RunTest {
protected:
    // The screen as it stands when the key with this index is asked for.
    const shell::Screen& screen_at(std::size_t index) {
        run();
        return at_key(index);
    }
};
class Drawing : public StateTest {};

// Rows of the instruction area, from row 4 on; the rest stays empty.
const char* const INTRO[] = {
    "",
    " ACHTUNG:",
    " Dies soll nur eine grobe npn-Transistor-Berechnung sein. Es wird",
    " davon ausgegangen, dass am Emitter die halbe Betriebsspannung an-",
    " liegt. Damit erzielt man ein verzerrungsfreies NF-Signal, welches",
    " eine große Amplitude aufweisen kann, ohne die Kennlinie des Transistors",
    " zu kennen.",
    "",
    " Die gelb hervorgehobenen Buchstaben sind auch gleich die Tastatur-",
    " zeichen mit denen \"zunehmend\" eingestellt wird. \"Abwärts\" wird",
    " mit ALT-gedrückt halten und dann das Zeichen eingeben eingestellt!!",
    " Bei Widerständen wird in der E12-Werte-Reihe angezeigt und berechnet!!!",
    " Eine Ausnahme ist der Emitterwiderstand, welcher als Festwiderstand in",
    " der E12-Werte-Reihe und auch als Einstellregler (andere Werte-Reihe)",
    " eingestellt werden kann.",
    "",
    " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"SOLMIR.TXT\" DURCHLIEST!",
    " Beim Verlassen werden die Werte zwischengespeichert.",
    "",
    "               (ESC)-Programm verlassen.",
    " (Leertaste / Space)-Weiter im Programm",
    "",
};
static_assert(std::size(INTRO) == 22);

// Words of the instruction area that are not black.
struct Span {
    int y, x, len, fg;
};
const Span INTRO_COLOURS[] = {
    {5, 2, 8, shell::LIGHTGREEN},  // ACHTUNG:
    {12, 6, 4, shell::YELLOW},     // gelb
    {14, 39, 7, shell::YELLOW},    // Zeichen
    {23, 16, 5, shell::RED},       // (ESC)
    {24, 2, 19, shell::RED},       // (Leertaste / Space)
};

int intro_colour(int x, int y) {
    for (const Span& sp : INTRO_COLOURS)
        if (sp.y == y && x >= sp.x && x < sp.x + sp.len) return sp.fg;
    return shell::BLACK;
}

TEST_F(Flow, IntroScreen) {
    const shell::Screen sc = screen_at(0);
    const std::string stars = " " + std::string(78, '*') + " ";
    EXPECT_EQ(row_text(sc, 1), stars);
    std::string title_row(80, ' ');
    title_row[1] = title_row[78] = '*';
    title_row.replace(15, 41, "npn-Kollektorschaltungs-Berechnung (grob)");  // from column 16
    EXPECT_EQ(row_text(sc, 2), title_row);
    EXPECT_EQ(row_text(sc, 3), stars);
    for (int y = 1; y <= 3; ++y)
        EXPECT_TRUE(colours_are(sc, 1, y, 80, shell::WHITE, shell::LIGHTCYAN)) << y;

    for (int y = 4; y <= 25; ++y) {
        EXPECT_EQ(row_text(sc, y), pad(INTRO[y - 4])) << "row " << y;
        for (int x = 1; x <= 80; ++x) {
            EXPECT_EQ(sc.at(x, y).bg, shell::LIGHTGRAY) << x << "," << y;
            if (sc.at(x, y).ch != U' ') {
                EXPECT_EQ(sc.at(x, y).fg, intro_colour(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(sc.cursor_visible);
}

TEST_F(Drawing, DrawingRowByRow) {
    s::drawing();
    const shell::Screen& sc = screen();
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(row_text(sc, y), pad(DRAWING[y - 1])) << "row " << y;
    EXPECT_TRUE(colours_are(sc, 1, 1, 80, shell::BLUE, shell::LIGHTCYAN));
    for (int y = 2; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x) {
            const bool esc = y == 23 && x >= 61 && x <= 63;
            EXPECT_TRUE(
                colours_are(sc, x, y, 1, esc ? shell::YELLOW : shell::BLACK, shell::LIGHTGRAY))
                << x << "," << y;
        }
}

TEST_F(Drawing, HotKeyLettersAreTheDrawingsOwn) {
    s::drawing();
    shell::Screen plain = screen();
    s::gelb();
    for (const HotKey& k : HOT_KEYS) EXPECT_EQ(screen().at(k.x, k.y).ch, plain.at(k.x, k.y).ch);
    expect_hot_keys_yellow(screen());
}

TEST_F(Flow, HotKeyLettersStayYellowThroughRedrawsAndSwitches) {
    host.type(" iwi1e2bbpjhvuWI");
    host.ext(scan::ALT_W).ext(scan::ALT_I).ext(scan::ALT_B, 50);
    expect_hot_keys_yellow(screen_at(16 + 52));
}

// Every field after the first results pass, as the schematic shows them.
TEST_F(Flow, SchematicAfterTheFirstPass) {
    host.type(" ");
    const shell::Screen sc = screen_at(1);
    EXPECT_EQ(row_text(sc, 1), pad(DRAWING[0]));
    // Each field one blank behind its label; R1 and R2 over the upper body
    // row of their resistor.
    const char* const rows[][2] = {
        {"2", "           ┌────────────────┬──────o +Ub=5.0 V      Verstärkung: immer 1"},
        {"4", "  220.0000 Kohm            ││                       Ein.-Imp.: 134.1 Kohm"},
        {"6", "          └┬┘               │                       Ausgangs-Impedanz: ==> Re"},
        {"8", "           │↓              /                        Ic= 0.250 mA"},
        {"9", "           │   I Basis  █ /   Mit h gilt Ue=½Ub.    Iq= 8.636 µA"},
        {"10", "           │  ─────→    █/    Mit j wird Ue         I Basis= 0.625 µA"},
        {"13", "           │ 3.100 V    █ \\  Ue=½Ub=2.50 V             gemessen = 400"},
        {"15", "           │                 ├----─o NFaus          Ube= 0.60 V"},
        {"17", "  358.9474 Kohm       Ie=Ic↓│ │/     NFaus                             Ube"},
        {"19", "          └┬┘↓Iq           /└┬┘ Re= 10.0000 Kohm        Ic ca. 2.0mA = 0.65V"},
    };
    for (const auto& r : rows) EXPECT_EQ(row_trimmed(sc, std::stoi(r[0])), r[1]) << "row " << r[0];
    EXPECT_EQ(row_trimmed(sc, 25), DRAWING[24]);
    expect_hot_keys_yellow(sc);
}

TEST_F(Flow, KeysChangeTheFields) {
    host.type(" 1i");
    const shell::Screen sc = screen_at(3);
    EXPECT_EQ(cells_text(sc, 3, 4, 13), "270.0000 Kohm");
    EXPECT_EQ(cells_text(sc, 3, 17, 13), "440.5263 Kohm");
    EXPECT_EQ(cells_text(sc, 57, 9, 8), "7.037 µA");
    EXPECT_EQ(cells_text(sc, 66, 25, 3), "E24");
    EXPECT_TRUE(colours_are(sc, 66, 25, 3, shell::BROWN, shell::LIGHTGRAY));
}

// The shell's flow tests check the exit screen itself; here the run reaches
// it with solmir's own two lines.
TEST_F(Flow, ExitScreen) {
    host.type(" b");
    const shell::Screen sc = run();
    const std::string lead(12, ' ');
    EXPECT_EQ(row_trimmed(sc, 9), lead + "solmir - grobe Berechnung einer npn-Kollektorschaltung");
    EXPECT_EQ(row_trimmed(sc, 10), lead + "Version 1.0.0 vom 24.12.2026");
    EXPECT_EQ(host.pauses.size(), 0u);  // the save went through
}

struct RedrawCase {
    const char* name;
    Keys before;  // keys after the Space, before the marker
    shell::Key key;
    bool redraws;
};

std::ostream& operator<<(std::ostream& os, const RedrawCase& c) { return os << c.name; }

const RedrawCase REDRAW_CASES[] = {
    {"x", {}, key('x'), false},
    {"exclamation mark", {}, key('!'), false},
    {"space", {}, key(' '), false},
    {"digit 3", {}, key('3'), false},
    {"return", {}, key('\r'), false},
    {"cursor up", {}, ext(scan::UP), false},
    {"cursor down", {}, ext(scan::DOWN), false},
    {"F1", {}, ext(scan::F1), false},
    {"Alt+X", {}, ext(scan::ALT_X), false},
    {"Ctrl+up", {}, ext(scan::CTRL_UP), false},
    {"0 then ESC", {}, ext(shell::ESC), false},
    {"v", {}, key('v'), true},
    {"w while E12", {}, key('w'), true},
    {"h in half-supply mode", {}, key('h'), true},
    {"p at 10", {key('p'), key('p'), key('p')}, key('p'), true},
    {"Alt+V at 10", times(ext(scan::ALT_V), 39), ext(scan::ALT_V), true},
    // Ub 2 V, Ue 1 V: Ube + 0.01 reaches the margin and is taken back
    {"u taken back", times(ext(scan::ALT_B), 30), key('u'), true},
};

class Redraw : public RunTest, public ::testing::WithParamInterface<RedrawCase> {};

// A marker poked into the supply voltage field survives only where nothing
// is redrawn.
TEST_P(Redraw, OnlyHandledKeysRedraw) {
    const RedrawCase& c = GetParam();
    host.type(" ").keys(c.before + c.key);

    const std::size_t marker_at = 1 + c.before.size();
    bool looked = false, marker_left = false;
    host.before_key = [&](std::size_t n) {
        if (n == marker_at) screen().at(48, 2).ch = U'X';
        if (n == marker_at + 1) looked = true, marker_left = screen().at(48, 2).ch == U'X';
    };
    run();
    ASSERT_TRUE(looked) << "the program ended before the next key";
    EXPECT_EQ(marker_left, !c.redraws);
}

TEST_F(Flow, UTakenBackLeavesUbeAndRedraws) {
    host.type(" ").ext(scan::ALT_B, 30).type("u");
    Real ube_before = 0;
    host.before_key = [&](std::size_t n) {
        if (n == 31) ube_before = s::Ube;
    };
    run();
    EXPECT_NEAR(static_cast<double>(s::Ub), 2.0, 1e-9);  // Ue 1 V after the redraw
    EXPECT_EQ(s::Ube, (ube_before + 0.01) - 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, Redraw, ::testing::ValuesIn(REDRAW_CASES),
                         testing_support::CaseName());

TEST_F(Flow, ZeroThenEscDoesNotEndTheProgram) {
    host.type(" ");
    host.ext(shell::ESC);
    host.type("v");
    run();
    EXPECT_EQ(s::Ver, 410);
}

// The start sequence again: the defaults come back, Ue, Iq and the scratch
// values stay as they were.
TEST_F(Flow, RestartKeepsUeIqAndScratchValues) {
    host.type("x");
    host.before_key = [](std::size_t n) {
        if (n != 0) return;  // while the first intro screen waits
        s::Ub = 9;
        s::Ue = 3.3;
        s::Iq = 1.5;
        s::h_ir1 = 4.4, s::h_ir2 = 5.5, s::h_ire = 6.6;
    };
    run();
    EXPECT_EQ(s::Ub, 5.0);
    EXPECT_EQ(s::Ue, 3.3);
    EXPECT_EQ(s::Iq, 1.5);
    EXPECT_EQ(s::h_ir1, 4.4);
    EXPECT_EQ(s::h_ir2, 5.5);
    EXPECT_EQ(s::h_ire, 6.6);

    const testing_support::Bytes file = dir.read_rem();
    ASSERT_EQ(file.size(), 192u);
    Real stored = 0;
    shell::from_bytes(file.data() + 10, stored);
    EXPECT_EQ(stored, 3.3);
}

// A run in a process that ran another before starts as a fresh process
// would: what the last run left in Ue, Iq and the scratch values is gone.
TEST_F(Flow, EveryRunStartsFromAFreshState) {
    s::Ue = 3.3;
    s::Iq = 1.5;
    s::h_ir1 = 4.4, s::h_ir2 = 5.5, s::h_ire = 6.6;
    host.type("\x1b");
    run();
    EXPECT_EQ(s::Iq, 0);
    EXPECT_EQ(s::h_ir1 + s::h_ir2 + s::h_ire, 0);
    const testing_support::Bytes file = dir.read_rem();
    ASSERT_EQ(file.size(), 192u);
    Real stored = -1;
    shell::from_bytes(file.data() + 10, stored);
    EXPECT_EQ(stored, 0) << "Ue as the last run left it";
}

// A file changed on disk while the intro screen waits is taken over by the
// next start sequence.
TEST_F(Flow, RestartReadsTheFileAgain) {
    host.type("x ");
    host.before_key = [this](std::size_t n) {
        if (n != 0) return;
        s::Ue = 1.5;
        s::w_anzj = 2;
        s::reihe = 2, s::ir1 = 121;  // 100 kOhm in E24
        std::uint8_t image[256];
        const std::size_t size = shell::encode_settings(s::settings, image, sizeof image);
        dir.write_rem({image, image + size});
        fresh_state();
    };
    const shell::Screen sc = screen_at(2);
    EXPECT_EQ(cells_text(sc, 33, 13, 6), "1.50 V");
    EXPECT_EQ(cells_text(sc, 3, 4, 13), "100.0000 Kohm");
    EXPECT_EQ(cells_text(sc, 66, 25, 3), "E24");
}

}  // namespace
