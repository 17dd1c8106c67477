#include "shell/console/schematic.h"

#include "shell/console/console.h"

namespace shell {

void schematic_frame(const char* title_row) {
    window(1, 1, 80, 1);
    textcolor(BLUE);
    textbackground(LIGHTCYAN);
    clrscr();
    cprintf("%s", title_row);
    window(1, 2, 80, 25);
    textcolor(BLACK);
    textbackground(LIGHTGRAY);
    clrscr();
}

}  // namespace shell
