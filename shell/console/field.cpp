#include "shell/console/field.h"

#include "shell/console/console.h"
#include "shell/real/decimal.h"
#include "shell/real/real.h"

namespace shell {
namespace {

// One cprintf of the field's format with its values: a Real through
// printf itself, the own type through its exact digits, into the same
// 512-byte text.
[[maybe_unused]] void print(const char* format, Real value) { cprintf(format, value); }
[[maybe_unused]] void print(const char* format, Real first, Real second) {
    cprintf(format, first, second);
}

#if defined(__SIZEOF_INT128__)
void print_text(const char* format, const real::Extended* values, std::size_t count) {
    char text[512];
    real::format(text, sizeof text, format, values, count);
    cprintf("%s", text);
}
[[maybe_unused]] void print(const char* format, real::Extended value) {
    print_text(format, &value, 1);
}
[[maybe_unused]] void print(const char* format, real::Extended first, real::Extended second) {
    const real::Extended values[] = {first, second};
    print_text(format, values, 2);
}
#endif

}  // namespace

void field_open(const ValueField& f) {
    window(f.rect.left, f.rect.top, f.rect.right, f.rect.bottom);
    clrscr();
    textcolor(f.colour);
}

void show(const ValueField& f, Real value) {
    field_open(f);
    if (is_finite(value))
        print(f.format, value);
    else
        cprintf("FEHLER!");
}

void show(const ValueField& f, Real first, Real second) {
    field_open(f);
    if (is_finite(first) && is_finite(second))
        print(f.format, first, second);
    else
        cprintf("FEHLER!");
}

void show(const ValueField& f) {
    field_open(f);
    cprintf("%s", f.format);
}

}  // namespace shell
