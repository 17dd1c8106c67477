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

bool has_glyph(char32_t c, bool use_utf8) {
    char byte;
    return use_utf8 || c < 0x80 || locale_byte(c, &byte);
}

bool letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'ä' || c == U'ö' ||
           c == U'ü' || c == U'Ä' || c == U'Ö' || c == U'Ü' || c == U'ß';
}

// The first of two blanks, or a blank in the last column, from x on; 0 for
// none.
int spare_blank(const Cell* row, int x) {
    for (; x <= COLS; ++x)
        if (row[x - 1].ch == U' ' && (x == COLS || row[x].ch == U' ')) return x;
    return 0;
}

// "½Ub" at x becomes "Ub/2", the cells up to the spare blank moved right.
bool widen_half(Cell* row, int x) {
    if (x + 2 > COLS || row[x].ch != U'U' || row[x + 1].ch != U'b') return false;
    const int blank = spare_blank(row, x + 3);
    if (blank == 0) return false;
    for (int k = blank; k > x + 3; --k) row[k - 1] = row[k - 2];
    const Cell half = row[x - 1];
    row[x - 1] = {U'U', half.fg, half.bg};
    row[x] = {U'b', row[x].fg, row[x].bg};
    row[x + 1] = {U'/', row[x].fg, row[x].bg};
    row[x + 2] = {U'2', row[x].fg, row[x].bg};
    return true;
}

}  // namespace

void with_stand_ins(const Screen& in, Screen& out, bool use_utf8) {
    out = in;
    const bool half = !has_glyph(U'½', use_utf8), sharp_s = !has_glyph(U'ß', use_utf8);
    if (!half && !sharp_s) return;
    for (auto& row : out.cells)
        for (int x = 1; x <= COLS; ++x) {
            char32_t& c = row[x - 1].ch;
            if (half && c == U'½') widen_half(row, x);
            if (sharp_s && c == U'ß' && (x == 1 || !letter(row[x - 2].ch))) c = U'B';
        }
}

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
