// The schematic screen: the title bar, then the drawing of the stage with the
// labels of the value fields.
#include "collector/solmir.h"
#include "shell/console/schematic.h"

namespace solmir {
namespace {

using shell::ARROW_DOWN;
using shell::ARROW_RIGHT;
using shell::BLACK;
using shell::YELLOW;

// clang-format off
constexpr shell::Piece PIECES[] = {
    {1, 2, "           ┌────────────────┬──────o +Ub=           Verstärkung: immer 1"},
    {1, 3, "     R1   ┌┴┐               │                                       "},
    {1, 4, "          │ │              ││                       Ein.-Imp.:"},
    {1, 5, "          │ │            Ic%c│                                ", BLACK, ARROW_DOWN},
    {1, 6, "          └┬┘               │                       Ausgangs-Impedanz: ==> Re"},
    {1, 7, "           ││Iq             │Uc=Ub                      "},
    {1, 8, "           │%c              /                        Ic=              ", BLACK, ARROW_DOWN},
    {1, 9, "           │   I Basis  █ /   Mit h gilt Ue=½Ub.    Iq=              "},
    {1, 10, "           │  ─────%c    █/    Mit j wird Ue         I Basis=                 ", BLACK, ARROW_RIGHT},
    {1, 11, " NFein o───┼────────────█       justiert.                                      "},
    {1, 12, "           │UBasis=     █\\                          ß-(Trans.-Verstärkung)"},
    {1, 13, "           │            █ \\  Ue=½Ub=                   gemessen =    "},
    {1, 14, "           │               \\                                    "},
    {1, 15, "           │                 ├----─o NFaus          Ube=    "},
    {1, 16, "     R2   ┌┴┐              │┌┴┐  ┌─o oder hier     "},
    {1, 17, "          │ │         Ie=Ic%c│ │/     NFaus                             Ube", BLACK, ARROW_DOWN},
    {1, 18, "          │ ││              │/│                     Bei Ic ca. 0.1mA = 0.55V"},
    {1, 19, "          └┬┘%cIq           /└┬┘ Re=                     Ic ca. 2.0mA = 0.65V", BLACK, ARROW_DOWN},
    {1, 20, "           │                 │                          Ic ca. 100mA = 0.80V"},
    {1, 21, "         ──┴──             ──┴── Mit e Festwiderst.      einstellen !!! "},
    {1, 22, "                                 oder mit p Einstell-  "},
    {1, 23, "                                 regler einstellen!    Mit ("},
    {61, 23, "ESC", YELLOW},
    {64, 23, ") Prg. verlassen"},
    // Its last three characters are the place of the series label.
    {1, 25, "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12"},
};
// clang-format on

}  // namespace

// Paints only the fixed part of the screen. gelb() has to come after it, as it recolours single
// letters of this text, and Anzeige() puts the values beside the labels. Both go by columns in
// their own tables, so moving a label means moving its entries in MARKS, the value fields and ROWS
// too: on row 2 the b of +Ub= falls on column 40, where MARKS has it, and the UB field starts at
// 42, right after the equals sign.
void drawing() {
    // The same 16 stands in the_program() as .title_column; they are separate literals, so
    // changing one leaves the other as it was.
    shell::schematic_frame(TITLE, 16);
    // A %c stands for one screen column, the arrow, though it takes two in the source: on row 5 Ic
    // ends at 27, the arrow is 28 and the wire lands on 29, below the branch of row 2.
    shell::paint(PIECES);
}

}  // namespace solmir
