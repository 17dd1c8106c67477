// The hot-key letters over the drawing, and the two levels of the output.
#include <cstdint>

#include "shell/console.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {

// gotoxy position inside the drawing area (screen row = y + 1).
struct Mark {
    int x, y;
    std::uint8_t colour;
    const char* text;
};

constexpr Mark marks[] = {
    {44, 2, shell::YELLOW, "b"},     // +Ub=
    {7, 11, shell::YELLOW, "e"},     // Uein=
    {16, 13, shell::YELLOW, "R"},    // Rv=
    {52, 12, shell::YELLOW, "V"},    // Verstärkung
    {46, 8, shell::GREEN, "Ub"},     // ein=Ub=
    {49, 9, shell::GREEN, "0.2V"},   // aus=ca.0.2V
};

}  // namespace

void gelb() {
    for (const Mark& mark : marks) {
        textcolor(mark.colour);
        gotoxy(mark.x, mark.y);
        cprintf("%s", mark.text);
    }
}

}  // namespace tigrun
