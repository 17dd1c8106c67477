// How a cell's character goes to the terminal: UTF-8, or the locale's own
// character set where that has the glyph, else a one-cell ASCII stand-in,
// so a column never shifts.
#pragma once
#include <cstddef>

namespace shell::term {

constexpr std::size_t GLYPH_MAX = 4;

// Writes c into out (GLYPH_MAX bytes of room); returns how many bytes.
// Without utf8 the current LC_CTYPE locale decides.
std::size_t encode_glyph(char32_t c, bool utf8, char* out);
// How many bytes encode_glyph writes for c.
std::size_t glyph_bytes(char32_t c, bool utf8);
// The ASCII character that stands in for c.
char stand_in(char32_t c);

}  // namespace shell::term
