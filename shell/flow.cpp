#include "shell/flow.h"

#include <cstdio>
#include <cstring>

#include "shell/console/console.h"
#include "shell/console/keys.h"

namespace shell {
namespace {

// The last key read by the flow.
std::uint8_t a = 0;

constexpr char STARS[] =
    " ******************************************************************************";
static_assert(sizeof STARS - 1 == 79);

void title_box(const Program& p) {
    window(1, 1, 80, 3);
    textcolor(WHITE);
    textbackground(LIGHTCYAN);
    clrscr();
    cprintf("%s", STARS);
    // An asterisk in columns 2 and 79, the title between them.
    const int before = p.title_column - 3;
    const int after = 79 - p.title_column - static_cast<int>(std::strlen(p.title));
    cprintf("\r\n *%*s%s%*s*", before, "", p.title, after, "");
    cprintf("\r\n%s", STARS);
}

// The last rows of the instruction area, the same in every program.
constexpr Piece COMMON_ROWS[] = {
    {1, 23, "               "},          {16, 23, "(ESC)", RED},
    {21, 23, "-Programm verlassen."},    {1, 24, " "},
    {2, 24, "(Leertaste / Space)", RED}, {21, 24, "-Weiter im Programm"},
};

void schematic_screen(const Program& p) {
    p.drawing();
    p.gelb();
}

void key_loop(const Program& p) {
    for (;;) {
        p.Anzeige();
        const KeyRow* row = nullptr;
        while (!row) {
            a = getch();
            if (a == ESC) return;
            if (a == 0) {
                a = getch();
                row = find_key(p, a, true);
            } else {
                row = find_key(p, a, false);
            }
        }
        row->action();
    }
}

void bild1(const Program& p) {
    window(1, 4, 80, 25);
    textcolor(LIGHTGREEN);
    textbackground(LIGHTGRAY);
    clrscr();
    textcolor(LIGHTGREEN);
    // Rows 5 to 21 are the program's; rows it leaves out stay empty.
    paint(p.intro);
    paint(COMMON_ROWS);
    textcolor(BLACK);
}

void intro_screen(const Program& p) {
    title_box(p);
    bild1(p);
}

void exit_screen(const Program& p) {
    window(1, 1, 80, 25);
    textcolor(LIGHTGRAY);
    textbackground(BLACK);
    clrscr();
    cprintf("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    cprintf("            %s\r\n", p.credit1);
    cprintf("            %s\r\n\r\n", p.credit2);
}

}  // namespace

bool run(const Program& p, SettingsStore& store) {
    // Any key but ESC and Space starts over: defaults, file, intro screen.
    do {
        a = 0;
        p.defaults();
        rem(p.settings, store);
        clrscr();
        _setcursortype(_NOCURSOR);
        intro_screen(p);
        a = getch();
    } while (a != ESC && a != SPACE);
    if (a == SPACE) {
        schematic_screen(p);
        key_loop(p);
    }
    _setcursortype(_NORMALCURSOR);
    exit_screen(p);
    // On the terminal before the save, however long the disk takes.
    show_screen();
    return rems(p.settings, store);
}

}  // namespace shell
