// The colour rule entry by entry: each of the 16 console colours, as
// foreground and as background, in each colour depth, against values
// written down here from the classic VGA text palette and xterm's
// 256-colour palette, not taken from the renderer's tables.
#include <gtest/gtest.h>

#include <string>

#include "shell/console/screen.h"
#include "shell/terminal/ansi.h"
#include "shell/terminal/colour_mode.h"
#include "shell/terminal/out.h"

namespace {

using shell::term::ColourMode;

struct Vga {
    const char* name;
    int r, g, b;
    int ansi;  // the SGR foreground number; background is ten more
};

// In console order: 1 blue, 4 red, 6 brown (the dark yellow with half the
// green), 8 to 15 the bright ones.
constexpr Vga VGA[16] = {
    {"black", 0x00, 0x00, 0x00, 30},       {"blue", 0x00, 0x00, 0xAA, 34},
    {"green", 0x00, 0xAA, 0x00, 32},       {"cyan", 0x00, 0xAA, 0xAA, 36},
    {"red", 0xAA, 0x00, 0x00, 31},         {"magenta", 0xAA, 0x00, 0xAA, 35},
    {"brown", 0xAA, 0x55, 0x00, 33},       {"light grey", 0xAA, 0xAA, 0xAA, 37},
    {"dark grey", 0x55, 0x55, 0x55, 90},   {"light blue", 0x55, 0x55, 0xFF, 94},
    {"light green", 0x55, 0xFF, 0x55, 92}, {"light cyan", 0x55, 0xFF, 0xFF, 96},
    {"light red", 0xFF, 0x55, 0x55, 91},   {"light magenta", 0xFF, 0x55, 0xFF, 95},
    {"yellow", 0xFF, 0xFF, 0x55, 93},      {"white", 0xFF, 0xFF, 0xFF, 97},
};

// xterm's entries 16 to 255: a 6 x 6 x 6 cube on these levels, then 24
// greys from 8 in steps of 10.
constexpr int LEVEL[6] = {0, 95, 135, 175, 215, 255};

int distance(const Vga& c, int r, int g, int b) {
    return (c.r - r) * (c.r - r) + (c.g - g) * (c.g - g) + (c.b - b) * (c.b - b);
}

// The entry of 16 to 255 nearest to the colour; the terminal's own first
// 16 differ between terminals.
int nearest_256(const Vga& c) {
    int best = -1, best_d = 1 << 30;
    for (int n = 16; n < 256; ++n) {
        int r, g, b;
        if (n >= 232) {
            r = g = b = 8 + 10 * (n - 232);
        } else {
            r = LEVEL[(n - 16) / 36];
            g = LEVEL[(n - 16) / 6 % 6];
            b = LEVEL[(n - 16) % 6];
        }
        const int d = distance(c, r, g, b);
        if (d < best_d) best = n, best_d = d;
    }
    return best;
}

std::string sgr(ColourMode mode, int fg, int bg) {
    char buf[64];
    shell::term::Out out(buf, sizeof buf);
    shell::term::sgr(out, mode, fg, bg);
    return std::string(buf, out.size());
}

std::string rgb(const Vga& c) {
    return std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
}

class ColourRule : public ::testing::TestWithParam<int> {};

TEST_P(ColourRule, SixteenColours) {
    const Vga& c = VGA[GetParam()];
    EXPECT_EQ(sgr(ColourMode::ANSI16, GetParam(), -1), "\x1b[" + std::to_string(c.ansi) + "m");
    EXPECT_EQ(sgr(ColourMode::ANSI16, -1, GetParam()), "\x1b[" + std::to_string(c.ansi + 10) + "m");
}

TEST_P(ColourRule, TwoHundredFiftySixColours) {
    const std::string n = std::to_string(nearest_256(VGA[GetParam()]));
    EXPECT_EQ(sgr(ColourMode::ANSI256, GetParam(), -1), "\x1b[38;5;" + n + "m");
    EXPECT_EQ(sgr(ColourMode::ANSI256, -1, GetParam()), "\x1b[48;5;" + n + "m");
}

TEST_P(ColourRule, TwentyFourBitColour) {
    const Vga& c = VGA[GetParam()];
    EXPECT_EQ(sgr(ColourMode::TRUECOLOR, GetParam(), -1), "\x1b[38;2;" + rgb(c) + "m");
    EXPECT_EQ(sgr(ColourMode::TRUECOLOR, -1, GetParam()), "\x1b[48;2;" + rgb(c) + "m");
}

// Both at once: foreground first, one sequence.
TEST_P(ColourRule, ForegroundAndBackgroundTogether) {
    const int fg = GetParam(), bg = 15 - GetParam();
    EXPECT_EQ(sgr(ColourMode::ANSI16, fg, bg), "\x1b[" + std::to_string(VGA[fg].ansi) + ";" +
                                                   std::to_string(VGA[bg].ansi + 10) + "m");
    EXPECT_EQ(sgr(ColourMode::TRUECOLOR, fg, bg),
              "\x1b[38;2;" + rgb(VGA[fg]) + ";48;2;" + rgb(VGA[bg]) + "m");
}

INSTANTIATE_TEST_SUITE_P(Each, ColourRule, ::testing::Range(0, 16),
                         [](const ::testing::TestParamInfo<int>& i) {
                             std::string s = VGA[i.param].name;
                             for (char& ch : s)
                                 if (ch == ' ') ch = '_';
                             return s;
                         });

// The console's own numbering is the one the table above is written in.
TEST(ColourRuleNames, ConsoleNumbering) {
    EXPECT_EQ(shell::BLUE, 1);
    EXPECT_EQ(shell::RED, 4);
    EXPECT_EQ(shell::BROWN, 6);
    EXPECT_EQ(shell::LIGHTGRAY, 7);
    EXPECT_EQ(shell::YELLOW, 14);
}

}  // namespace
