/*
 * The show overloads share field_open, which activates the field's window, clears it and sets the
 * colour, and then print from its top left corner.
 */
#include "shell/console/field.h"

#include "shell/console/console.h"
#include "shell/real/print.h"
#include "shell/real/real.h"

namespace shell {

void field_open(const ValueField& f) {
    window(f.rect.left, f.rect.top, f.rect.right, f.rect.bottom);
    // clrscr clears just the active window, so window has to come first.
    clrscr();
    textcolor(f.colour);
}

void show(const ValueField& f, Real value) {
    field_open(f);
    if (is_finite(value))
        print_reals(cprintf, f.format, value);
    else
        cprintf("FEHLER!");
}

void show(const ValueField& f, Real first, Real second) {
    field_open(f);
    // One value that is not finite replaces the whole text.
    if (is_finite(first) && is_finite(second))
        print_reals(cprintf, f.format, first, second);
    else
        cprintf("FEHLER!");
}

void show(const ValueField& f) {
    field_open(f);
    cprintf("%s", f.format);
}

}  // namespace shell
