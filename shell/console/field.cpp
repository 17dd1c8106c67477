#include "shell/console/field.h"

#include <cmath>

#include "shell/console/console.h"
#include "shell/real/real.h"

namespace shell {

void field_open(const ValueField& f) {
    window(f.rect.left, f.rect.top, f.rect.right, f.rect.bottom);
    clrscr();
    textcolor(f.colour);
}

void show(const ValueField& f, Real value) {
    field_open(f);
    if (std::isfinite(value))
        cprintf(f.format, value);
    else
        cprintf("FEHLER!");
}

void show(const ValueField& f, Real first, Real second) {
    field_open(f);
    if (std::isfinite(first) && std::isfinite(second))
        cprintf(f.format, first, second);
    else
        cprintf("FEHLER!");
}

void show(const ValueField& f) {
    field_open(f);
    cprintf("%s", f.format);
}

}  // namespace shell
