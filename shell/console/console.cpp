/*
 * Holds one global console state, the in-memory screen with its window, cursor and colours, that
 * the drawing calls change. cprintf formats into a buffer, decodes it as UTF-8 and passes the
 * characters to put, which writes cells clipped to the window. Keys, pauses and the actual display
 * come from the Host given to set_host; without one, getch answers ESC and delay returns at once.
 */
#include "shell/console/console.h"

#include <cstdarg>
#include <cstdio>

#include "shell/console/keys.h"
#include "shell/console/utf8.h"

namespace shell {
namespace {

struct Console {
    Screen screen;
    int left = 1, top = 1, right = COLS, bottom = ROWS;  // active window
    int x = 1, y = 1;  // cursor inside the window; may stand past its edge
    std::uint8_t fg = LIGHTGRAY, bg = BLACK;
    Host* host = nullptr;
    bool quit = false;
    bool scan_pending = false;
    std::uint8_t scan = 0;
};

Console con;

int width() { return con.right - con.left + 1; }
int height() { return con.bottom - con.top + 1; }

// The screen's cursor follows the window's, held inside the screen.
void place_cursor() {
    // Only the screen's copy is clamped. The window cursor stays past the edge, so further text is
    // cut instead of overwriting the last cell.
    int sx = con.left + con.x - 1, sy = con.top + con.y - 1;
    con.screen.cursor_x = sx > COLS ? COLS : sx;
    con.screen.cursor_y = sy > ROWS ? ROWS : sy;
}

// The arrows travel through %c as the codes 24 to 27.
char32_t glyph(char32_t c) {
    switch (c) {
        case 24: return U'↑';
        case 25: return U'↓';
        case 26: return U'→';
        case 27: return U'←';
        default: return c;
    }
}

void put(char32_t c) {
    if (c == U'\r') {
        con.x = 1;
    } else if (c == U'\n') {
        // Keeps the column and never scrolls; a fresh line needs \r as well.
        ++con.y;
    } else if (c >= 32 || (c >= 24 && c <= 27)) {
        // Past the right edge or below the last line the output is cut.
        if (con.x <= width() && con.y <= height())
            con.screen.at(con.left + con.x - 1, con.top + con.y - 1) = {glyph(c), con.fg, con.bg};
        // Cut characters count too: 12 characters from column 1 of a 10-wide window leave x at 13.
        ++con.x;
    }
}

}  // namespace

Screen& screen() { return con.screen; }
void set_host(Host* host) { con.host = host; }
bool quit_requested() { return con.quit; }
void show_screen() {
    if (con.host) con.host->show();
}

void reset_console() {
    // The host outlives the reset, while quit and a pending scan code are cleared, so a later run
    // in the same process can read keys again.
    Host* host = con.host;
    con = Console{};
    con.host = host;
}

}  // namespace shell

using shell::con;

void window(int left, int top, int right, int bottom) {
    // A bad rectangle leaves the old window and cursor as they are. This check keeps the cell
    // accesses of put and clrscr inside the screen.
    if (left < 1 || top < 1 || right > shell::COLS || bottom > shell::ROWS || left > right ||
        top > bottom)
        return;
    con.left = left, con.top = top, con.right = right, con.bottom = bottom;
    con.x = con.y = 1;
    shell::place_cursor();
}

void clrscr() {
    for (int y = con.top; y <= con.bottom; ++y)
        for (int x = con.left; x <= con.right; ++x) con.screen.at(x, y) = {U' ', con.fg, con.bg};
    con.x = con.y = 1;
    shell::place_cursor();
}

void textcolor(int colour) { con.fg = static_cast<std::uint8_t>(colour & 15); }
void textbackground(int colour) { con.bg = static_cast<std::uint8_t>(colour & 15); }

void gotoxy(int x, int y) {
    // Coordinates count from the window's corner: in a window with left 10, column 1 is screen
    // column 10.
    if (x < 1 || y < 1 || x > shell::width() || y > shell::height()) return;
    con.x = x, con.y = y;
    shell::place_cursor();
}

int cprintf(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) return n;
    // vsnprintf returns the length the whole text would need. At 600 only the 511 bytes that fit
    // are drawn, yet 600 is returned.
    const char* end = buf + (n < static_cast<int>(sizeof buf) ? n : sizeof buf - 1);
    for (const char* p = buf; p < end;) {
        char32_t c;
        p = shell::utf8_decode(p, end, c);
        shell::put(c);
    }
    shell::place_cursor();
    return n;
}

std::uint8_t getch() {
    // Second half of a key such as Alt+B: the call before returned 0, this one returns the scan
    // code without asking the host.
    if (con.scan_pending) {
        con.scan_pending = false;
        return con.scan;
    }
    shell::Key key;
    // Once no key can come any more, ESC for good: every loop ends on it.
    if (con.quit || !con.host || !con.host->read_key(key)) {
        con.quit = true;
        return shell::ESC;
    }
    if (key.code == 0) {
        con.scan_pending = true;
        con.scan = key.scan;
    }
    return key.code;
}

void _setcursortype(int type) { con.screen.cursor_visible = type != _NOCURSOR; }

void delay(unsigned ms) {
    if (con.host) con.host->pause(ms);
}
