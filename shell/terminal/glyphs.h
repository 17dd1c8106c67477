// How a cell's character goes to the terminal: UTF-8, or the locale's own
// character set where that has the glyph, else a one-cell ASCII stand-in,
// so a column never shifts.
#pragma once
#include <cstddef>

#include "shell/console/screen.h"

namespace shell::term {

constexpr std::size_t GLYPH_MAX = 4;

// Writes c into out (GLYPH_MAX bytes of room); returns how many bytes.
// Without utf8 the current LC_CTYPE locale decides.
std::size_t encode_glyph(char32_t c, bool utf8, char* out);
// How many bytes encode_glyph writes for c.
std::size_t glyph_bytes(char32_t c, bool utf8);
// The ASCII character that stands in for c.
char stand_in(char32_t c);
// The screen as a terminal without the glyphs ½ and ß shows it, with
// stand-ins that keep the meaning: "Ub/2" for "½Ub" where the row has a
// spare blank to the right (the text up to it moves one cell), "B" for ß
// as the sign of the current gain (not after a letter). Without utf8 the
// current LC_CTYPE locale decides whether a glyph is there.
void with_stand_ins(const Screen& in, Screen& out, bool utf8);

}  // namespace shell::term
