/*
 * Sets up the screen in two windows, the title bar and the area below, leaving the second active
 * for the drawing.
 */
#include "shell/console/schematic.h"

#include "shell/console/console.h"

namespace shell {

void schematic_frame(const char* title, int column) {
    window(1, 1, 80, 1);
    textcolor(BLUE);
    textbackground(LIGHTCYAN);
    clrscr();
    // Pads an empty string to column - 1 blanks: column 5 gives four, so the title starts in
    // column 5.
    cprintf("%*s%s", column - 1, "", title);
    window(1, 2, 80, 25);
    textcolor(BLACK);
    textbackground(LIGHTGRAY);
    clrscr();
}

}  // namespace shell
