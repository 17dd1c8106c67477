// The schematic screen: the title bar, the drawing of the stage with the
// labels of the value fields, and the hot-key letters.
#include "emitter/vardek.h"
#include "shell/console.h"
#include "shell/schematic.h"
#include "shell/screen.h"

namespace vardek {
namespace {

using shell::BLACK;
using shell::YELLOW;

// One cprintf of the drawing; arg is the character for a %c (an arrow).
struct Zeile {
    int row;            // screen row the piece lands on
    std::uint8_t colour;
    const char* text;
    int arg;
};

// Pieces of one row follow each other; "\r\n" ends a row.
constexpr Zeile bild[] = {
    {2 , BLACK , "           ┌────────────────┬──────o +Ub=           Verstärkung:      \r\n", 0},
    {3 , BLACK , "     R1   ┌┴┐              ┌┴┐                                       \r\n", 0},
    {4 , BLACK , "          │ │           Ic││ │                      Ein.-Imp.:\r\n", 0},
    {5 , BLACK , "          │ │             %c│ │Rc=                                   \r\n", 25},
    {6 , BLACK , "          └┬┘              └┬┘                      Ausgangs-Impedanz: ==> Rc\r\n", 0},
    {7 , BLACK , "           ││Iq             ┴──────o NFaus                           \r\n", 0},
    {8 , BLACK , "           │%c              / Uc=½Ub=                Ic=              \r\n", 25},
    {9 , BLACK , "           │   I Basis  █ /                         Iq=              \r\n", 0},
    {10, BLACK , "           │  ─────%c    █/    Mit h gilt Uc=½Ub.    I Basis=                 \r\n", 26},
    {11, BLACK , " NFein o───┼────────────█     Mit j wird Uc\r\n", 0},
    {12, BLACK , "           │UBasis=     █\\    justiert.             ß-(Trans.-Verstärkung)\r\n", 0},
    {13, BLACK , "           │            █ \\                         gemessen =    \r\n", 0},
    {14, BLACK , "           │               \\ Ue=                                   \r\n", 0},
    {15, BLACK , "           │                 │                         Ube=    \r\n", 0},
    {16, BLACK , "     R2   ┌┴┐              │┌┴┐     Re=                              \r\n", 0},
    {17, BLACK , "          │ │         Ie=Ic%c│ │                                           Ube\r\n", 25},
    {18, BLACK , "          │ ││              └┬┘                        Bei Ic ca. 0.1mA = 0.55V\r\n", 0},
    {19, BLACK , "          └┬┘%cIq           \\┌┴┐     Einstellregler         Ic ca. 2.0mA = 0.65V\r\n", 25},
    {20, BLACK , "           │                │\\│     Rp=                    Ic ca. 100mA = 0.80V\r\n", 0},
    {21, BLACK , "           │                └┬┘\\                           einstellen !!! \r\n", 0},
    {22, BLACK , "           │                 │ ▀▀▀ +                                 \r\n", 0},
    {23, BLACK , "           │                 │ ─┬─   Elko ca. 5µf    Mit (", 0},
    {23, YELLOW, "ESC", 0},
    {23, BLACK , ") Prg. verlassen!\r\n", 0},
    {24, BLACK , "         ──┴──             ──┴──┴── \r\n", 0},
    {25, BLACK , "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12", 0},
};

// The letter of each key in the drawing, painted over itself.
constexpr shell::Mark hotkeys[] = {
    {7, 2, YELLOW, "1"},   {7, 15, YELLOW, "2"},  {32, 4, YELLOW, "c"},  {40, 1, YELLOW, "b"},
    {38, 15, YELLOW, "e"}, {56, 14, YELLOW, "U"}, {38, 19, YELLOW, "p"}, {63, 11, YELLOW, "V"},
    {35, 9, YELLOW, "h"},  {35, 10, YELLOW, "j"}, {10, 24, YELLOW, "W"}, {38, 24, YELLOW, "i"},
};

void print(const Zeile& z) {
    textcolor(z.colour);
    if (z.arg)
        cprintf(z.text, z.arg);
    else
        cprintf("%s", z.text);
}

}  // namespace

void drawing() {
    shell::schematic_frame("               npn-Emitterschaltungs-Berechnung (grob)                       ");
    for (const Zeile& z : bild) print(z);
}

void gelb() { shell::paint_marks(hotkeys); }

}  // namespace vardek
