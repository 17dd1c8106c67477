// The in-memory text screen: 80 x 25 cells, each a code point with a
// foreground and a background colour of the 16-colour text palette.
#pragma once
#include <cstdint>

namespace shell {

constexpr int COLS = 80;
constexpr int ROWS = 25;

// Colour numbers of the classic text palette.
// clang-format off
enum Colour : std::uint8_t {
    BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6,
    LIGHTGRAY = 7, DARKGRAY = 8, LIGHTBLUE = 9, LIGHTGREEN = 10, LIGHTCYAN = 11,
    LIGHTRED = 12, LIGHTMAGENTA = 13, YELLOW = 14, WHITE = 15,
};
// clang-format on

struct Cell {
    char32_t ch = U' ';
    std::uint8_t fg = LIGHTGRAY;
    std::uint8_t bg = BLACK;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Screen {
    Cell cells[ROWS][COLS];
    // Cursor in screen coordinates, 1-based, and whether it is shown.
    int cursor_x = 1;
    int cursor_y = 1;
    bool cursor_visible = true;

    Cell& at(int x, int y) { return cells[y - 1][x - 1]; }
    const Cell& at(int x, int y) const { return cells[y - 1][x - 1]; }
};

}  // namespace shell
