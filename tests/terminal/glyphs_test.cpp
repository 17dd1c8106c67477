// The ASCII stand-ins of a terminal without the glyphs, for every character
// of the basic plane against the list written down here: each look-alike,
// the box and block ranges, and '?' for all else.
#include <gtest/gtest.h>

#include <map>

#include "shell/terminal/glyphs.h"

namespace {

// clang-format off
const std::map<char32_t, char> LOOK_ALIKES = {
    {0x2500, '-'}, {0x2501, '-'}, {0x2550, '-'},                // ─ ━ ═
    {0x2502, '|'}, {0x2503, '|'}, {0x2551, '|'},                // │ ┃ ║
    {0x2191, '^'}, {0x2193, 'v'}, {0x2192, '>'}, {0x2190, '<'}, // ↑ ↓ → ←
    {0x25B2, '^'}, {0x25BC, 'v'}, {0x25BA, '>'}, {0x25C4, '<'}, // ▲ ▼ ► ◄
    {0x00E4, 'a'}, {0x00F6, 'o'}, {0x00FC, 'u'},                // ä ö ü
    {0x00C4, 'A'}, {0x00D6, 'O'}, {0x00DC, 'U'},                // Ä Ö Ü
    {0x00DF, 's'}, {0x03B2, 'B'}, {0x00B5, 'u'}, {0x03BC, 'u'}, // ß β µ μ
    {0x03A9, 'O'}, {0x00BD, '/'}, {0x00B0, 'o'}, {0x00B1, '+'}, // Ω ½ ° ±
    {0x00B2, '2'}, {0x00B3, '3'}, {0x00B7, '.'}, {0x00D7, 'x'}, // ² ³ · ×
    {0x2264, '<'}, {0x2265, '>'}, {0x2022, '*'},                // ≤ ≥ •
    {0x00E9, 'e'}, {0x00E8, 'e'}, {0x00E1, 'a'},                // é è á
};
// clang-format on

char expected(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
    if (auto it = LOOK_ALIKES.find(c); it != LOOK_ALIKES.end()) return it->second;
    if (c >= 0x2500 && c <= 0x257F) return '+';  // box drawing
    if (c >= 0x2580 && c <= 0x259F) return '#';  // blocks
    return '?';
}

TEST(Glyphs, EveryCharacterHasItsStandIn) {
    int wrong = 0;
    for (char32_t c = 0; c <= 0xFFFF && wrong < 10; ++c) {
        const char want = expected(c);
        if (shell::term::stand_in(c) != want) {
            ++wrong;
            ADD_FAILURE() << "U+" << std::hex << unsigned(c) << ": '" << shell::term::stand_in(c)
                          << "', not '" << want << "'";
        }
    }
}

// Without UTF-8 in the C locale a character beyond ASCII goes out as its
// stand-in, one byte, so the columns stay.
TEST(Glyphs, OutsideUtf8TheStandInIsWritten) {
    for (const auto& [c, to] : LOOK_ALIKES) {
        char out[shell::term::GLYPH_MAX];
        ASSERT_EQ(shell::term::encode_glyph(c, false, out), 1u);
        EXPECT_EQ(out[0], to) << "U+" << std::hex << unsigned(c);
    }
}

}  // namespace
