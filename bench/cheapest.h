// The cheapest byte stream that turns one terminal picture into the next,
// found by search over every way to print, skip, erase and move, in the
// screen's reading order. It knows nothing of the product's renderer: it is
// the yardstick the renderer's output is held against.
//
// Vocabulary (what a VT100/xterm-compatible terminal understands):
//   glyphs in UTF-8, printed with autowrap from column 80 into the next row;
//   SGR 30-37/90-97 and 40-47/100-107, one or both in one sequence;
//   CUP, CHA, VPA, CUU/CUD/CUF/CUB (count left out when 1), CR, LF, BS, RI;
//   ECH and EL in the current background; ED 2 once, for the first frame;
//   DECTCEM (?25h / ?25l) when the cursor's visibility changes.
#pragma once
#include <cstddef>
#include <string>

#include "shell/console/screen.h"

namespace bench {

// Where the terminal's cursor and pen stand between frames.
struct Pen {
    bool known = false;     // false: position and colours unknown (first frame)
    int x = 1, y = 1;       // 1-based; x = 81 after printing column 80
    int fg = -1, bg = -1;   // -1: not known
    int cursor_shown = -1;  // -1: not known
};

struct Cost {
    std::size_t glyph = 0, sgr = 0, motion = 0, erase = 0, cursor = 0;
    std::size_t total() const { return glyph + sgr + motion + erase + cursor; }
    Cost& operator+=(const Cost& o) {
        glyph += o.glyph, sgr += o.sgr, motion += o.motion, erase += o.erase, cursor += o.cursor;
        return *this;
    }
};

// Two cells look the same: same character and background, and for anything
// but a blank the same foreground.
bool looks_same(const shell::Cell& a, const shell::Cell& b);

// Cheapest change from front (null: the terminal's contents are unknown) to
// back, starting from pen and leaving pen where the cheapest stream ends.
// stream, when given, receives the bytes themselves.
Cost cheapest(const shell::Screen* front, const shell::Screen& back, Pen& pen,
              std::string* stream = nullptr);

// Byte counts of the vocabulary, which the search builds on.
std::size_t cup_cost(int x, int y);
std::size_t move_cost(int fx, int fy, int tx, int ty);  // fx = 81: after column 80
std::size_t sgr_cost(int fg_from, int bg_from, int fg_to, int bg_to);
// The bytes of the cheapest move, of an SGR change (fg_to -1: no change).
void append_move(std::string& out, int fx, int fy, int tx, int ty);
void append_sgr(std::string& out, int fg_from, int bg_from, int fg_to, int bg_to);

}  // namespace bench
