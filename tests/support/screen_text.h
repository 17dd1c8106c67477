// Reading the in-memory screen back.
#pragma once
#include <string>

#include "shell/console/screen.h"

namespace testing_support {

// Row y (1-based) as UTF-8, all 80 cells.
std::string row_text(const shell::Screen& s, int y);
// Cells x..x+len-1 of row y as UTF-8.
std::string cells_text(const shell::Screen& s, int x, int y, int len);
// Row y without trailing blanks.
std::string row_trimmed(const shell::Screen& s, int y);
// Whether cells x..x+len-1 of row y all have foreground fg and background bg.
bool colours_are(const shell::Screen& s, int x, int y, int len, int fg, int bg);
// The whole screen, one line per row, trailing blanks cut.
std::string dump(const shell::Screen& s);

// Text without the blanks at its end.
std::string trim_end(const std::string& text);
// Text without the blanks at either end.
std::string trim(const std::string& text);
// How many screen cells UTF-8 text takes: one per character.
int cells_of(const std::string& utf8);

}  // namespace testing_support
