#include "shell/terminal/render.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shell/terminal/ansi.h"
#include "shell/terminal/glyphs.h"
#include "shell/terminal/out.h"
#include "tests/support/emulator.h"
#include "tests/support/test_name.h"

namespace {

using shell::Cell;
using shell::Screen;
using shell::term::ColourMode;
using shell::term::Renderer;
using testing_support::Emulator;

const std::string SYNC_ON = "\x1b[?2026h", SYNC_OFF = "\x1b[?2026l";

std::string synced(const std::string& body) {
    return body.empty() ? "" : SYNC_ON + body + SYNC_OFF;
}

std::string frame(Renderer& r, const Screen& s) {
    static std::vector<char> buf(Renderer::FRAME_MAX);
    return std::string(buf.data(), r.frame(s, buf.data(), buf.size()));
}

std::string leave(Renderer& r, const Screen& s) {
    static std::vector<char> buf(Renderer::FRAME_MAX);
    return std::string(buf.data(), r.leave(s, buf.data(), buf.size()));
}

// The screen as a terminal shows it: without UTF-8 with the stand-ins that
// keep the meaning, and each glyph as the one byte that stands in for it.
Screen shown(const Screen& s, bool utf8) {
    if (utf8) return s;
    Screen out;
    shell::term::with_stand_ins(s, out, false);
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x) {
            char bytes[shell::term::GLYPH_MAX];
            shell::term::encode_glyph(out.at(x, y).ch, false, bytes);
            out.at(x, y).ch = static_cast<unsigned char>(bytes[0]);
        }
    return out;
}

// What the terminal could not follow, what terminals disagree on, and any
// sequence beyond the renderer's vocabulary but the synchronized-output
// brackets; empty when there is none.
std::string trouble(const Emulator& e) {
    std::string out = e.unknown();
    for (const std::string& f : e.faults) out += "; " + f;
    for (const auto& [seq, count] : e.others())
        if (seq != "ESC[?2026h" && seq != "ESC[?2026l") out += "; sent " + seq;
    return out;
}

Screen hidden_cursor() {
    Screen s;
    s.cursor_visible = false;
    return s;
}

// The first frame on a blank screen: the terminal is cleared in the
// console's black, which is all there is to it.
const std::string BLANK_REPAINT = synced("\x1b[?25l\x1b[0;40m\x1b[2J");

TEST(RenderFirstFrame, ClearedInTheCommonBackground) {
    Renderer r;
    const Screen s = hidden_cursor();
    EXPECT_EQ(frame(r, s), BLANK_REPAINT);
    EXPECT_EQ(frame(r, s), "") << "nothing changed, nothing sent";
}

TEST(RenderFirstFrame, InvalidateRepaintsEverything) {
    Renderer r;
    Screen s = hidden_cursor();
    frame(r, s);
    r.invalidate();
    EXPECT_EQ(frame(r, s), BLANK_REPAINT);
    for (int x = 1; x <= shell::COLS; ++x) s.at(x, 2).bg = shell::LIGHTGRAY;
    for (int y = 3; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x) s.at(x, y).bg = shell::LIGHTGRAY;
    r.invalidate();
    EXPECT_EQ(frame(r, s), synced("\x1b[?25l\x1b[0;47m\x1b[2J\x1b[H\x1b[40m\x1b[K"))
        << "grey is the common colour, the one black row is erased by EL";
}

// A larger terminal is cleared in its default colours, so only 80 x 25 of
// it is painted: every row erased by ECH, which stops at column 80.
TEST(RenderFirstFrame, LargerTerminalKeepsTheRestPlain) {
    Renderer r;
    r.resize(100, 30);
    Screen s = hidden_cursor();
    std::string rows = "\x1b[H\x1b[40m\x1b[80X";
    for (int y = 2; y <= shell::ROWS; ++y) rows += "\n\x1b[80X";
    const std::string bytes = frame(r, s);
    EXPECT_EQ(bytes, synced("\x1b[?25l\x1b[0m\x1b[2J" + rows));
    Emulator e(true, 100, 30);
    e.feed(bytes);
    EXPECT_EQ(e.cell_differences(s), "");
    EXPECT_EQ(e.at(81, 1).bg, -1);
    EXPECT_EQ(e.at(1, 26).bg, -1);
    EXPECT_EQ(e.at(100, 30).bg, -1);
}

// A new screen costs less cleared and drawn than changed cell by cell: the
// repaint (ED, then the one cell) fits in 26 bytes, where rewriting the
// 2000 cells would take thousands.
TEST(RenderFirstFrame, NewScreenRepaintedWhereThatIsCheaper) {
    Renderer r;
    Emulator e;
    Screen s = hidden_cursor();
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x) s.at(x, y).ch = U'x';
    e.feed(frame(r, s));
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x) s.at(x, y) = {U' ', shell::BLACK, shell::LIGHTGRAY};
    s.at(2, 2).ch = U'o';
    const std::string repaint = frame(r, s);
    e.feed(repaint);
    EXPECT_EQ(e.differences(s), "");
    EXPECT_LE(repaint.size(), synced("\x1b[0;47m\x1b[2J\x1b[2;2H\x1b[30mo").size()) << repaint;
    s.at(3, 2).ch = U'k';
    EXPECT_EQ(frame(r, s), synced("k")) << "the repaint's picture of the terminal is kept";
    EXPECT_EQ(trouble(e), "");
}

struct Put {
    int x, y;
    char32_t ch;
    int fg = shell::LIGHTGRAY, bg = shell::BLACK;
};

struct Step {
    const char* what;
    std::vector<Put> puts;
    std::string example;  // what is sent today, between the sync brackets; empty: no bytes at all
};

// One sequence of changes after the blank first frame, which leaves the
// cursor where it was (unknown), background black, foreground not yet set.
// Each example is the cheapest way known; its length is the step's budget.
// clang-format off
const Step STEPS[] = {
    {"far away: CUP, foreground set", {{10, 5, U'A'}}, "\x1b[5;10H\x1b[37mA"},
    {"one unchanged blank between: rewritten", {{12, 5, U'B'}}, " B"},
    {"17 cells on: CUF", {{30, 5, U'C'}}, "\x1b[17CC"},
    {"start of the next row: CR LF", {{1, 6, U'D'}}, "\r\nD"},
    {"three down, three right: CUP is shorter", {{5, 9, U'E'}}, "\x1b[9;5HE"},
    {"one up: RI", {{6, 8, U'F'}}, "\x1bMF"},
    {"four back: CUB", {{3, 8, U'G'}}, "\x1b[4DG"},
    {"foreground only", {{4, 8, U'H', shell::GREEN}}, "\x1b[32mH"},
    {"background only", {{5, 8, U'I', shell::GREEN, shell::LIGHTGRAY}}, "\x1b[47mI"},
    {"both, bright foreground", {{6, 8, U'J', shell::YELLOW, shell::BLUE}}, "\x1b[93;44mJ"},
    {"bright background", {{7, 8, U'M', shell::LIGHTRED, shell::LIGHTBLUE}}, "\x1b[91;104mM"},
    {"same content again", {{7, 8, U'M', shell::LIGHTRED, shell::LIGHTBLUE}}, ""},
    {"a blank in another foreground", {{20, 20, U' ', shell::RED}}, ""},
    {"last column", {{80, 3, U'K'}}, "\x1b[3;80H\x1b[37;40mK"},
    {"after the last column the position is unknown", {{1, 4, U'L'}}, "\x1b[4HL"},
    {"two runs, the gap in another colour is skipped",
     {{20, 10, U'p'}, {21, 10, U'x', shell::RED}, {22, 10, U'x', shell::RED}},
     "\x1b[10;20Hp\x1b[31mxx"},
    {"two runs: the cheaper to get to first", {{20, 10, U'q'}, {23, 10, U'q'}}, "\x1b[37mq\x1b[4Dq"},
    {"past cells in another colour: CUF", {{27, 10, U'r'}}, "\x1b[6Cr"},
    {"a short gap in the same colours is rewritten", {{30, 10, U's'}}, "  s"},
    {"one back by BS, two down by line feeds", {{30, 12, U'z'}, {31, 12, U'z'}, {32, 12, U'z'}, {33, 12, U'z'},
                                    {34, 12, U'z'}, {35, 12, U'z'}}, "\b\n\nzzzzzz"},
    {"a long blank run up to the end of the row: EL", {{30, 12, U' '}, {31, 12, U' '}, {32, 12, U' '}, {33, 12, U' '}, {34, 12, U' '},
          {35, 12, U' '}}, "\x1b[6D\x1b[K"},
    {"three blanks are written", {{40, 12, U'y'}, {41, 12, U'y'}, {42, 12, U'y'}}, "\x1b[10Cyyy"},
    {"", {{40, 12, U' '}, {41, 12, U' '}, {42, 12, U' '}}, "\b\b\b   "},
    {"down 2 by line feeds", {{43, 14, U's'}}, "\n\ns"},
    {"several rows in one frame", {{1, 1, U'a'}, {1, 2, U'b'}, {80, 25, U'c'}},
     "\x1b[Ha\r\nb\x1b[25;80Hc"},
    {"", {{70, 20, U'd'}}, "\x1b[20;70Hd"},
    {"far back in the row: CHA", {{5, 20, U'f'}}, "\x1b[5Gf"},
    {"far up to a low row: VPA", {{6, 3, U'g'}}, "\x1b[3dg"},
};
// clang-format on

// After each change the terminal shows the screen, and the frame costs no
// more than the step's example.
TEST(RenderBytes, MotionColourAndRunsWithinTheirBudget) {
    Renderer r;
    Emulator e;
    Screen s = hidden_cursor();
    e.feed(frame(r, s));
    for (const Step& step : STEPS) {
        for (const Put& p : step.puts)
            s.at(p.x, p.y) = {p.ch, static_cast<std::uint8_t>(p.fg),
                              static_cast<std::uint8_t>(p.bg)};
        const std::string bytes = frame(r, s);
        e.feed(bytes);
        EXPECT_EQ(e.differences(s), "") << step.what;
        EXPECT_LE(bytes.size(), synced(step.example).size())
            << step.what << ": sent " << ::testing::PrintToString(bytes) << ", example "
            << ::testing::PrintToString(step.example);
    }
    EXPECT_EQ(trouble(e), "");
}

TEST(RenderBytes, CursorShownWhereTheConsoleHasIt) {
    Renderer r;
    Screen s = hidden_cursor();
    frame(r, s);
    s.cursor_visible = true;
    s.cursor_x = 1;
    s.cursor_y = 12;
    EXPECT_EQ(frame(r, s), synced("\x1b[12H\x1b[?25h"));
    EXPECT_EQ(frame(r, s), "");
    s.at(5, 3).ch = U'x';
    EXPECT_EQ(frame(r, s), synced("\x1b[3;5H\x1b[37mx\r\x1b[9B"))
        << "CUP costs as much: relative wins the tie";
    s.cursor_visible = false;
    EXPECT_EQ(frame(r, s), synced("\x1b[?25l"));
}

TEST(RenderBytes, LeaveResetsColoursAndShowsTheCursor) {
    Renderer r;
    Screen s = hidden_cursor();
    frame(r, s);
    s.cursor_x = 1;
    s.cursor_y = 12;
    s.at(13, 9) = {U'M', shell::LIGHTGRAY, shell::BLACK};
    EXPECT_EQ(leave(r, s), synced("\x1b[9;13H\x1b[37mM\x1b[0m\x1b[12H\x1b[?25h"));
}

TEST(RenderBytes, TrueColourUsesTheClassicPalette) {
    Renderer r(ColourMode::TRUECOLOR);
    Screen s = hidden_cursor();
    std::string first = frame(r, s);
    EXPECT_EQ(first, synced("\x1b[?25l\x1b[0;48;2;0;0;0m\x1b[2J"));
    s.at(1, 1) = {U'A', shell::BROWN, shell::BLACK};
    EXPECT_EQ(frame(r, s), synced("\x1b[H\x1b[38;2;170;85;0mA"));
    s.at(2, 1) = {U'B', shell::LIGHTBLUE, shell::WHITE};
    EXPECT_EQ(frame(r, s), synced("\x1b[38;2;85;85;255;48;2;255;255;255mB"));
}

TEST(RenderBytes, TwoHundredFiftySixColoursTakeTheNearestEntries) {
    Renderer r(ColourMode::ANSI256);
    Screen s = hidden_cursor();
    EXPECT_EQ(frame(r, s), synced("\x1b[?25l\x1b[0;48;5;16m\x1b[2J"));
    s.at(1, 1) = {U'A', shell::BROWN, shell::BLACK};
    EXPECT_EQ(frame(r, s), synced("\x1b[H\x1b[38;5;130mA"));
    s.at(2, 1) = {U'B', shell::YELLOW, shell::LIGHTGRAY};
    EXPECT_EQ(frame(r, s), synced("\x1b[38;5;227;48;5;248mB"));
    // Each the entry nearest to its colour, of the cube or the grey ramp.
    for (int c = 0; c < 16; ++c) {
        const int n = shell::term::palette_256(c);
        EXPECT_GE(n, 16) << c;
        EXPECT_EQ(testing_support::nearest_console_colour(testing_support::rgb_256(n)), c) << c;
    }
}

// Where erasing does not fill in the background colour, a grey area is
// written as blanks, from a clear in the default colours.
TEST(RenderBytes, BlanksWrittenWhereErasingDoesNotFill) {
    Renderer r(ColourMode::ANSI16, true, false);
    Screen s = hidden_cursor();
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x) s.at(x, y).bg = shell::LIGHTGRAY;
    const std::string first = frame(r, s);
    const std::string start = SYNC_ON + "\x1b[?25l\x1b[0m\x1b[2J\x1b[H\x1b[47m";
    EXPECT_EQ(first.substr(0, start.size()), start);
    for (const char* erase : {"X", "K"})
        EXPECT_EQ(first.find(std::string("\x1b[") + erase), std::string::npos);
    Emulator e;
    e.erase_fills = false;
    e.feed(first);
    EXPECT_EQ(e.cell_differences(s), "");
    for (int x = 10; x <= 70; ++x)
        s.at(x, 5) = {x % 2 ? U'x' : U' ', shell::BLUE, shell::LIGHTGRAY};
    e.feed(frame(r, s));
    for (int x = 10; x <= 70; ++x) s.at(x, 5) = {U' ', shell::BLUE, shell::LIGHTGRAY};
    const std::string cleared = frame(r, s);
    EXPECT_EQ(cleared.find("\x1b[3"), std::string::npos) << "no colour change needed for blanks";
    e.feed(cleared);
    EXPECT_EQ(e.cell_differences(s), "");
}

// In a window smaller than the screen only what fits is drawn: nothing
// wraps or scrolls.
TEST(RenderBytes, SmallTerminalGetsWhatFits) {
    Renderer r;
    r.resize(60, 20);
    Screen s = hidden_cursor();
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x)
            s.at(x, y) = {static_cast<char32_t>(U'a' + (x + y) % 26), shell::WHITE, shell::BLUE};
    Emulator e(true, 60, 20);
    e.feed(leave(r, s));
    EXPECT_TRUE(e.faults.empty()) << e.faults.front();
    for (int y = 1; y <= 20; ++y)
        for (int x = 1; x <= 60; ++x) ASSERT_EQ(e.at(x, y).ch, s.at(x, y).ch) << x << "," << y;
}

struct GlyphCase {
    const char32_t* text;
    bool utf8;
    const char* bytes;
};

// clang-format off
const GlyphCase GLYPHS[] = {
    {U"ä─│┌█▀↑↓→←ßµ½Ü", false, "a-|+##^v><Bu/U"},
    {U"┴┬┼├┤└┘┐", false, "++++++++"},
    {U"Ub=", false, "Ub="},
    // stand-ins that keep the meaning: the half, the gain's sign
    {U"½Ub=2.65 V", false, "Ub/2=2.65 V"},
    {U"Uc=½Ub. I", false, "Uc=Ub/2. I"},
    {U"½Ub", false, "Ub/2"},
    {U"daß große ß-(Trans.) ß=", false, "das grose B-(Trans.) B="},
    {U"ä─█", true, "\xc3\xa4\xe2\x94\x80\xe2\x96\x88"},
    {U"\u0007\u009b", true, "??"},
};
// clang-format on

// The test process keeps the C locale: its character set is ASCII, so
// without UTF-8 everything beyond ASCII takes its stand-in.
TEST(RenderGlyphs, LocaleStandInsKeepOneByteACell) {
    for (const GlyphCase& g : GLYPHS) {
        Renderer r(ColourMode::ANSI16, g.utf8);
        Screen s = hidden_cursor();
        frame(r, s);
        int x = 1;
        for (const char32_t* c = g.text; *c; ++c)
            s.at(x++, 1) = {*c, shell::LIGHTGRAY, shell::BLACK};
        EXPECT_EQ(frame(r, s), synced(std::string("\x1b[H\x1b[37m") + g.bytes)) << g.bytes;
    }
}

// Random changes, applied to a small terminal: afterwards it must show
// exactly the console's screen, whatever the renderer chose.
// A terminal the renderer can meet: its colour depth, whether it takes
// UTF-8, and whether erasing fills in the current background.
struct Terminal {
    std::string name;
    ColourMode mode;
    bool utf8, erase_fills;
};

std::ostream& operator<<(std::ostream& os, const Terminal& t) { return os << t.name; }

std::vector<Terminal> terminals() {
    // clang-format off
    const std::pair<ColourMode, const char*> depths[] = {
        {ColourMode::ANSI16, "16 colours"},
        {ColourMode::ANSI256, "256 colours"},
        {ColourMode::TRUECOLOR, "24-bit colour"},
    };
    // clang-format on
    std::vector<Terminal> out;
    for (const auto& [mode, depth] : depths)
        for (bool utf8 : {false, true})
            for (bool erase : {false, true})
                out.push_back({std::string(depth) + (utf8 ? ", UTF-8" : ", ASCII") +
                                   (erase ? ", erasing" : ", blanks"),
                               mode, utf8, erase});
    return out;
}

class RenderProperty : public ::testing::TestWithParam<Terminal> {
protected:
    std::mt19937 rng{12345};

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    Cell random_cell() {
        static const char32_t GLYPH_SET[] = U"     ab─│┌█ä↑ß";
        char32_t ch = GLYPH_SET[pick(0, 13)];
        return {ch, static_cast<std::uint8_t>(pick(0, 15)),
                static_cast<std::uint8_t>(pick(0, 3) ? shell::LIGHTGRAY : pick(0, 15))};
    }

    void change(Screen& s) {
        switch (pick(0, 6)) {
            case 6: {  // another screen altogether: a ground colour, some text
                const auto ground = static_cast<std::uint8_t>(pick(0, 15));
                for (int y = 1; y <= 25; ++y)
                    for (int x = 1; x <= 80; ++x) s.at(x, y) = {U' ', 0, ground};
                for (int k = pick(0, 20); k > 0; --k) {
                    const int y = pick(1, 25), x0 = pick(1, 80), len = pick(1, 30);
                    for (int x = x0; x < x0 + len && x <= 80; ++x) s.at(x, y) = random_cell();
                }
                break;
            }
            case 0:  // scattered cells
                for (int k = pick(1, 30); k > 0; --k)
                    s.at(pick(1, 80), pick(1, 25)) = random_cell();
                break;
            case 1: {  // a value field: a run in one colour, partly the same text
                const int y = pick(1, 25), x = pick(1, 80), len = pick(1, 20);
                const Cell c = random_cell();
                for (int i = x; i < x + len && i <= 80; ++i)
                    if (pick(0, 2)) s.at(i, y) = {pick(0, 1) ? c.ch : U' ', c.fg, c.bg};
                break;
            }
            case 2: {  // a whole row
                const int y = pick(1, 25);
                for (int x = 1; x <= 80; ++x) s.at(x, y) = random_cell();
                break;
            }
            case 3:  // the last column
                for (int y = pick(1, 25); y <= 25; y += pick(1, 5)) s.at(80, y) = random_cell();
                break;
            case 4:  // the cursor
                s.cursor_visible = pick(0, 1);
                s.cursor_x = pick(1, 80);
                s.cursor_y = pick(1, 25);
                break;
            default:  // a blank area
                for (int y = pick(1, 25), h = pick(1, 5); h > 0 && y <= 25; --h, ++y)
                    for (int x = pick(1, 40), w = pick(4, 40); w > 0 && x <= 80; --w, ++x)
                        s.at(x, y) = {U' ', 0, static_cast<std::uint8_t>(pick(0, 1) ? 7 : 1)};
        }
    }

    static void expect_shows(const Screen& s, const Emulator& e, bool utf8, int cols, int rows) {
        ASSERT_EQ(e.differences(shown(s, utf8)), "");
        for (int y = 1; y <= rows; ++y)
            for (int x = y <= shell::ROWS ? shell::COLS + 1 : 1; x <= cols; ++x)
                ASSERT_EQ(e.at(x, y).bg, -1) << "outside the screen at " << x << "," << y;
        ASSERT_EQ(trouble(e), "");
        ASSERT_FALSE(e.synced) << "frame left synchronized output on";
        if (s.cursor_visible) {
            ASSERT_FALSE(e.pending_wrap);
        }
    }
};

TEST_P(RenderProperty, TerminalShowsTheScreenAfterEveryFrame) {
    const auto [name, mode, utf8, erase_fills] = GetParam();
    for (int run = 0; run < 40; ++run) {
        // Now and then a terminal larger than the screen.
        const bool larger = run % 4 == 3;
        const int cols = larger ? 83 : shell::COLS, rows = larger ? 27 : shell::ROWS;
        Renderer r(mode, utf8, erase_fills);
        r.resize(cols, rows);
        Emulator e(utf8, cols, rows);
        e.erase_fills = erase_fills;
        Screen s;
        for (int step = 0; step < 60; ++step) {
            change(s);
            if (pick(0, 30) == 0) r.invalidate();
            e.feed(frame(r, s));
            expect_shows(s, e, utf8, cols, rows);
        }
        e.feed(leave(r, s));
        ASSERT_EQ(e.cell_differences(shown(s, utf8)), "");
        EXPECT_TRUE(e.cursor_shown);
        EXPECT_EQ(e.fg, -1);
        EXPECT_EQ(e.bg, -1);
        EXPECT_EQ(e.x, s.cursor_x);
        EXPECT_EQ(e.y, s.cursor_y);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RenderProperty, ::testing::ValuesIn(terminals()),
                         testing_support::CaseName());

TEST(RenderBudget, FullRepaintOfTheWorstScreenFits) {
    Renderer r(ColourMode::TRUECOLOR, true);
    Screen s = hidden_cursor();
    for (int y = 1; y <= 25; ++y)
        for (int x = 1; x <= 80; ++x)
            s.at(x, y) = {(x + y) % 2 ? U'█' : U'x', static_cast<std::uint8_t>((x + y) % 16),
                          static_cast<std::uint8_t>((x * 7 + y) % 16)};
    std::vector<char> buf(Renderer::FRAME_MAX);
    const std::size_t n = r.frame(s, buf.data(), buf.size());
    EXPECT_GT(n, 0u);
    Emulator e;
    e.feed(std::string(buf.data(), n));
    EXPECT_EQ(e.cell_differences(s), "");
}

}  // namespace

namespace {

using shell::term::Out;

std::size_t emitted(void (*emit)(Out&)) {
    Out count;
    emit(count);
    return count.size();
}

// What the renderer reckons a sequence costs is what it then sends.
TEST(RenderCosts, ReckonedAsSent) {
    for (int fy = 1; fy <= shell::ROWS; fy += 3)
        for (int fx = 0; fx <= shell::COLS; ++fx)
            for (int ty = 1; ty <= shell::ROWS; ++ty)
                for (int tx = 1; tx <= shell::COLS; tx += 1 + (ty % 3)) {
                    Out out;
                    shell::term::move(out, fx, fy, tx, ty);
                    ASSERT_EQ(out.size(), shell::term::move_cost(fx, fy, tx, ty))
                        << fx << "," << fy << " to " << tx << "," << ty;
                }
    for (int y = 1; y <= shell::ROWS; ++y)
        for (int x = 1; x <= shell::COLS; ++x) {
            Out out;
            shell::term::cup(out, x, y);
            ASSERT_EQ(out.size(), shell::term::cup_cost(x, y));
        }
    for (ColourMode mode : {ColourMode::ANSI16, ColourMode::ANSI256, ColourMode::TRUECOLOR})
        for (int fg = -1; fg < 16; ++fg)
            for (int bg = -1; bg < 16; ++bg) {
                Out out;
                shell::term::sgr(out, mode, fg, bg);
                ASSERT_EQ(out.size(), shell::term::sgr_cost(mode, fg, bg)) << fg << " on " << bg;
            }
    for (int n = 1; n <= shell::COLS; ++n) {
        Out out;
        shell::term::ech(out, n);
        ASSERT_EQ(out.size(), shell::term::ech_cost(n));
    }
    EXPECT_EQ(emitted([](Out& o) { shell::term::el(o); }), shell::term::EL_COST);
    for (char32_t c : std::u32string(U" a~ä½─█↑\u0007\u009b\U0001F600"))
        for (bool utf8 : {true, false}) {
            char buf[shell::term::GLYPH_MAX];
            EXPECT_EQ(shell::term::encode_glyph(c, utf8, buf), shell::term::glyph_bytes(c, utf8));
        }
}

}  // namespace
