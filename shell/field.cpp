/*
 * Writes a value or a fixed text into a small window, which field_open first activates, clears and
 * colours.
 */
#include "shell/field.h"

#include <cmath>

#include "shell/console.h"

namespace shell {

void field_open(Rect r, int colour) {
    window(r.left, r.top, r.right, r.bottom);
    clrscr();
    textcolor(colour);
}

void field(Rect r, int colour, const char* format, long double value) {
    field_open(r, colour);
    if (std::isfinite(value))
        cprintf(format, value);
    else
        cprintf("FEHLER!");
}

void field_text(Rect r, int colour, const char* text) {
    field_open(r, colour);
    // Through %s, so a percent sign in text prints as it stands.
    cprintf("%s", text);
}

}  // namespace shell
