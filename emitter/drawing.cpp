// The schematic screen: the title bar, then the drawing of the stage with the
// labels of the value fields.
#include "emitter/vardek.h"
#include "shell/console/schematic.h"

namespace vardek {
namespace {

using shell::ARROW_DOWN;
using shell::ARROW_RIGHT;
using shell::BLACK;
using shell::YELLOW;

// clang-format off
constexpr shell::Piece PIECES[] = {
    {1, 2, "           ┌────────────────┬──────o +Ub=           Verstärkung:      "},
    {1, 3, "     R1   ┌┴┐              ┌┴┐                                       "},
    {1, 4, "          │ │           Ic││ │                      Ein.-Imp.:"},
    {1, 5, "          │ │             %c│ │Rc=                                   ", BLACK, ARROW_DOWN},
    {1, 6, "          └┬┘              └┬┘                      Ausgangs-Impedanz: ==> Rc"},
    {1, 7, "           ││Iq             ┴──────o NFaus                           "},
    {1, 8, "           │%c              / Uc=½Ub=                Ic=              ", BLACK, ARROW_DOWN},
    {1, 9, "           │   I Basis  █ /                         Iq=              "},
    {1, 10, "           │  ─────%c    █/    Mit h gilt Uc=½Ub.    I Basis=                 ", BLACK, ARROW_RIGHT},
    {1, 11, " NFein o───┼────────────█     Mit j wird Uc"},
    {1, 12, "           │UBasis=     █\\    justiert.             ß-(Trans.-Verstärkung)"},
    {1, 13, "           │            █ \\                         gemessen =    "},
    {1, 14, "           │               \\ Ue=                                   "},
    {1, 15, "           │                 │                         Ube=    "},
    {1, 16, "     R2   ┌┴┐              │┌┴┐     Re=                              "},
    {1, 17, "          │ │         Ie=Ic%c│ │                                           Ube", BLACK, ARROW_DOWN},
    {1, 18, "          │ ││              └┬┘                        Bei Ic ca. 0.1mA = 0.55V"},
    {1, 19, "          └┬┘%cIq           \\┌┴┐     Einstellregler         Ic ca. 2.0mA = 0.65V", BLACK, ARROW_DOWN},
    {1, 20, "           │                │\\│     Rp=                    Ic ca. 100mA = 0.80V"},
    {1, 21, "           │                └┬┘\\                           einstellen !!! "},
    {1, 22, "           │                 │ ▀▀▀ +                                 "},
    {1, 23, "           │                 │ ─┬─   Elko ca. 5µf    Mit ("},
    {59, 23, "ESC", YELLOW},
    {62, 23, ") Prg. verlassen!"},
    {1, 24, "         ──┴──             ──┴──┴── "},
    // Its last three characters are the place of the series label.
    {1, 25, "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12"},
};
// clang-format on

}  // namespace

// Runs before gelb and Anzeige: gelb recolours single letters of these labels, and Anzeige writes
// its values into the gaps between them. In hand-set mode Anzeige also relies on its field at
// column 33 of row 8 to replace the drawn "½Ub=" with the bare voltage. Moving a label therefore
// means moving its mark in gelb.cpp, its value field in anzeige.cpp and its row in report.cpp as
// well.
void drawing() {
    // The pieces start at row 2, so row 1 stays free for the title bar. The 16 repeats
    // title_column of the program record by hand; nothing ties the two together.
    shell::schematic_frame(TITLE, 16);
    // A %c takes two places in the source but one on the screen, so text after it lands one column
    // further left than it looks. In row 5 the c of "Rc=" is the 33rd source character yet stands
    // in column 32, where gelb marks it. Row 23 is split to colour one word: the first piece ends
    // at column 58, ESC fills 59 to 61, the rest starts at 62.
    shell::paint(PIECES);
}

}  // namespace vardek
