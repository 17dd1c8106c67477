/*
 * Draws a table of texts at absolute screen positions; the window is reset first because gotoxy
 * counts from the active window's corner.
 */
#include "shell/console/piece.h"

#include "shell/console/console.h"

namespace shell {

void paint(std::span<const Piece> pieces) {
    window(1, 1, COLS, ROWS);
    for (const Piece& p : pieces) {
        gotoxy(p.x, p.y);
        textcolor(p.colour);
        cprintf(p.text, p.arg1, p.arg2);
    }
}

}  // namespace shell
