// The control sequences the renderer speaks: cursor motion (the cheapest
// of CUP and the relative moves: CR, LF, BS, RI, CUF/CUB/CUU/CUD, CHA,
// VPA), colours, erasing. Positions are 1-based;
// a column of 0 means the terminal's cursor position is not known.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/terminal/colour_mode.h"
#include "shell/terminal/out.h"

namespace shell::term {

// Moves the cursor from (fx, fy) to (tx, ty) with the fewest bytes.
void move(Out& out, int fx, int fy, int tx, int ty);
std::size_t move_cost(int fx, int fy, int tx, int ty);
void cup(Out& out, int x, int y);
std::size_t cup_cost(int x, int y);

// Sets the foreground and/or background (-1: leave that one alone);
// reset: all attributes back to normal first.
void sgr(Out& out, ColourMode mode, int fg, int bg, bool reset = false);
std::size_t sgr_cost(ColourMode mode, int fg, int bg);
// The entry of the 256-colour palette a console colour is sent as, and
// its exact colour in 24-bit.
int palette_256(int c);
struct Rgb {
    std::uint8_t r, g, b;
};
const Rgb& classic_rgb(int c);
// Blanks n cells from the cursor in the current background; the cursor
// stays.
void ech(Out& out, int n);
std::size_t ech_cost(int n);
// Blanks from the cursor to the end of the line; the cursor stays.
void el(Out& out);
constexpr std::size_t EL_COST = 3;

}  // namespace shell::term
