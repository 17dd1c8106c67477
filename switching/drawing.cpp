// The schematic screen: title bar, then the drawing of the switch stage.
#include <cstdint>

#include "shell/console.h"
#include "shell/schematic.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {

using shell::BLACK;
using shell::YELLOW;

// A text of the drawing at (column, row) of the screen. A "%c" in the text
// prints arg (24 up, 25 down, 26 right arrow).
struct DrawPiece {
    int row, column;
    const char* text;
    std::uint8_t colour = BLACK;
    int arg = 0;
};

constexpr DrawPiece pieces[] = {
    {3, 33, "┌──────o +Ub="},
    {4, 32, "┌┴┐"},
    {5, 21, "Ic"},
    {5, 31, "││ │ Rc= (mit "},
    {5, 45, "%c ", YELLOW, 24},
    {5, 47, "%c", YELLOW, 25},
    {5, 48, " sowie ALT/STRG stellen!)"},
    {6, 31, "%c", BLACK, 25},
    {6, 32, "│ │"},
    {7, 32, "└┬┘"},
    {8, 16, "I Basis"},
    {8, 33, "┴──────o U Schalt (ein/aus)"},
    {9, 31, "/"},
    {9, 42, "ein=Ub="},
    {10, 5, "(max."},
    {10, 19, "──"},
    {10, 21, "%c", BLACK, 26},
    {10, 26, "█"},
    {10, 29, "/"},
    {10, 42, "aus=ca.0.2V"},
    {11, 6, "positiv)"},
    {11, 17, "┌─────┐"},
    {11, 26, "█/"},
    {12, 6, "Uein="},
    {12, 13, "o───┤"},
    {12, 23, "├──█"},
    {13, 17, "└─────┘"},
    {13, 26, "█"},
    {13, 27, "\\"},
    {13, 42, "ß-(Trans.-Verstärkung)"},
    {14, 16, "Rv="},
    {14, 26, "█"},
    {14, 29, "\\"},
    {14, 42, "genau gemessen ="},
    {15, 31, "\\"},
    {16, 32, "│"},
    {17, 4, "Übersteuerungsfaktor (m)"},
    {17, 32, "│"},
    {18, 4, "(sollte zwischen 5-10,"},
    {18, 32, "│"},
    {19, 5, "zur Not höher 3 liegen)"},
    {19, 32, "│"},
    {20, 4, "==>"},
    {20, 32, "│"},
    {20, 52, "Mit ("},
    {20, 57, "ESC", YELLOW},
    {20, 60, ") Prg. verlassen!"},
    {21, 30, "──┴──"},
};

}  // namespace

void drawing() {
    shell::schematic_frame("                      npn-Schaltstufen-Berechnung (grob)                       ");
    // The cells between the pieces keep the frame's blanks.
    for (const DrawPiece& p : pieces) {
        gotoxy(p.column, p.row - 1);  // the drawing area starts at screen row 2
        textcolor(p.colour);
        cprintf(p.text, p.arg);
    }
}

}  // namespace tigrun
