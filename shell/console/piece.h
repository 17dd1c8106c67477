// A text at a place of the screen: the rows of a drawing, the instruction
// rows of the intro screen, the hot-key letters over a drawing.
#pragma once
#include <cstdint>
#include <span>

#include "shell/console/screen.h"

namespace shell {

// Column x and row y as the screen counts them, from 1. The text goes
// through cprintf with both args, so a %c in it prints an arrow.
struct Piece {
    int x, y;
    const char* text;
    std::uint8_t colour = BLACK;
    int arg1 = 0, arg2 = 0;
};

// The arrows of the console's glyph set, as a %c prints them.
constexpr int ARROW_UP = 24, ARROW_DOWN = 25, ARROW_RIGHT = 26;

// Prints each piece at its place in its colour, in table order; the
// background stays the active one. Leaves the whole screen as the window.
void paint(std::span<const Piece> pieces);

}  // namespace shell
