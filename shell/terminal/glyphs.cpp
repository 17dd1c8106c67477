#include "shell/terminal/glyphs.h"

#include <climits>
#include <cwchar>

#include "shell/console/utf8.h"

namespace shell::term {
namespace {

struct StandIn {
    char32_t from;
    char to;
};

// The glyphs of the screens and their look-alikes; box corners and
// junctions, other blocks and unknown signs fall to the ranges below.
// clang-format off
constexpr StandIn STAND_INS[] = {
    {U'─', '-'}, {U'━', '-'}, {U'═', '-'}, {U'│', '|'}, {U'┃', '|'}, {U'║', '|'},
    {U'↑', '^'}, {U'↓', 'v'}, {U'→', '>'}, {U'←', '<'},
    {U'▲', '^'}, {U'▼', 'v'}, {U'►', '>'}, {U'◄', '<'},
    {U'ä', 'a'}, {U'ö', 'o'}, {U'ü', 'u'}, {U'Ä', 'A'}, {U'Ö', 'O'}, {U'Ü', 'U'},
    {U'ß', 's'}, {U'β', 'B'}, {U'µ', 'u'}, {U'μ', 'u'}, {U'Ω', 'O'}, {U'½', '/'},
    {U'°', 'o'}, {U'±', '+'}, {U'²', '2'}, {U'³', '3'}, {U'·', '.'}, {U'×', 'x'},
    {U'≤', '<'}, {U'≥', '>'}, {U'•', '*'}, {U'é', 'e'}, {U'è', 'e'}, {U'á', 'a'},
};
// clang-format on

constexpr char32_t BOX_FIRST = 0x2500, BOX_LAST = 0x257F;
constexpr char32_t BLOCK_FIRST = 0x2580, BLOCK_LAST = 0x259F;

// A control character would move the terminal's cursor behind our back.
bool control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Only a one-byte encoding is sure to take one cell: in a multibyte
// character set a box line may well be drawn double wide.
bool locale_byte(char32_t c, char* out) {
    char buf[MB_LEN_MAX];
    std::mbstate_t state{};
    if (std::wcrtomb(buf, static_cast<wchar_t>(c), &state) != 1) return false;
    out[0] = buf[0];
    return true;
}

// Shown as '?': nothing a terminal would print in one cell.
bool unprintable(char32_t c) { return control(c) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF; }

}  // namespace

char stand_in(char32_t c) {
    if (c < 0x80 && !control(c)) return static_cast<char>(c);
    for (const StandIn& s : STAND_INS)
        if (s.from == c) return s.to;
    if (c >= BOX_FIRST && c <= BOX_LAST) return '+';
    if (c >= BLOCK_FIRST && c <= BLOCK_LAST) return '#';
    return '?';
}

std::size_t glyph_bytes(char32_t c, bool use_utf8) {
    if (!use_utf8 || c < 0x80 || unprintable(c)) return 1;
    return utf8_length(c);
}

std::size_t encode_glyph(char32_t c, bool use_utf8, char* out) {
    if (unprintable(c)) {
        out[0] = '?';
        return 1;
    }
    if (use_utf8) return utf8_encode(c, out);
    if (c >= 0x80 && locale_byte(c, out)) return 1;
    out[0] = stand_in(c);
    return 1;
}

}  // namespace shell::term
