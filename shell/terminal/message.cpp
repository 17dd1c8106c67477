#include "shell/terminal/message.h"

#include <unistd.h>

#include <cstring>

#include "shell/terminal/descriptors.h"
#include "shell/terminal/glyphs.h"

namespace shell::term {
namespace {

constexpr std::size_t COLUMNS = 80;

}  // namespace

// Cut at 80 columns rather than wrapped: a lone word on a line of its own
// reads as another message.
void tell(const char* name, const char32_t* text, bool utf8) {
    char line[COLUMNS * GLYPH_MAX + 2];
    std::size_t n = 0, columns = 0;
    for (const char* c = name; *c && columns < COLUMNS; ++c, ++columns) line[n++] = *c;
    for (const char* c = ": "; *c && columns < COLUMNS; ++c, ++columns) line[n++] = *c;
    for (; *text && columns < COLUMNS; ++text, ++columns) n += encode_glyph(*text, utf8, line + n);
    line[n++] = '\n';
    [[maybe_unused]] ssize_t w = write(STANDARD_DESCRIPTORS.err, line, n);
}

}  // namespace shell::term
