#include "collector/solmir.h"
#include "shell/console.h"
#include "shell/schematic.h"

namespace solmir {
namespace {

constexpr char TITLE[] =
    "               npn-Kollektorschaltungs-Berechnung (grob)                       ";
static_assert(sizeof TITLE - 1 == 79);

// Arrows of the console's glyph set, printed through %c.
constexpr int DOWN = 25, RIGHT = 26;

// Screen rows 2 to 22, one cprintf each; arg is the arrow for a %c.
struct Row {
    const char* text;
    int arg;
};

constexpr Row ROWS[] = {
    {"           ┌────────────────┬──────o +Ub=           Verstärkung: immer 1\r\n", 0},  // 2
    {"     R1   ┌┴┐               │                                       \r\n", 0},  // 3
    {"          │ │              ││                       Ein.-Imp.:\r\n", 0},  // 4
    {"          │ │            Ic%c│                                \r\n", DOWN},  // 5
    {"          └┬┘               │                       Ausgangs-Impedanz: ==> Re\r\n", 0},  // 6
    {"           ││Iq             │Uc=Ub                      \r\n", 0},  // 7
    {"           │%c              /                        Ic=              \r\n", DOWN},  // 8
    {"           │   I Basis  █ /   Mit h gilt Ue=½Ub.    Iq=              \r\n", 0},  // 9
    {"           │  ─────%c    █/    Mit j wird Ue         I Basis=                 \r\n", RIGHT},  // 10
    {" NFein o───┼────────────█       justiert.                                      \r\n", 0},  // 11
    {"           │UBasis=     █\\                          ß-(Trans.-Verstärkung)\r\n", 0},  // 12
    {"           │            █ \\  Ue=½Ub=                   gemessen =    \r\n", 0},  // 13
    {"           │               \\                                    \r\n", 0},  // 14
    {"           │                 ├----─o NFaus          Ube=    \r\n", 0},  // 15
    {"     R2   ┌┴┐              │┌┴┐  ┌─o oder hier     \r\n", 0},  // 16
    {"          │ │         Ie=Ic%c│ │/     NFaus                             Ube\r\n", DOWN},  // 17
    {"          │ ││              │/│                     Bei Ic ca. 0.1mA = 0.55V\r\n", 0},  // 18
    {"          └┬┘%cIq           /└┬┘ Re=                     Ic ca. 2.0mA = 0.65V\r\n", DOWN},  // 19
    {"           │                 │                          Ic ca. 100mA = 0.80V\r\n", 0},  // 20
    {"         ──┴──             ──┴── Mit e Festwiderst.      einstellen !!! \r\n", 0},  // 21
    {"                                 oder mit p Einstell-  \r\n", 0},  // 22
};

// Row 23 holds the yellow "ESC"; row 24 stays empty.
constexpr char ROW23_BEFORE[] = "                                 regler einstellen!    Mit (";
constexpr char ROW23_AFTER[] = ") Prg. verlassen\r\n\r\n";
// Its last three characters are the place of the series label.
constexpr char BOTTOM[] = "     E12-Widerstands-Reihe oder E24-Widerstands-Reihe ==> Jetzt: E12";

}  // namespace

void drawing() {
    shell::schematic_frame(TITLE);
    for (const Row& row : ROWS) cprintf(row.text, row.arg);
    cprintf("%s", ROW23_BEFORE);
    textcolor(shell::YELLOW);
    cprintf("ESC");
    textcolor(shell::BLACK);
    cprintf("%s", ROW23_AFTER);
    cprintf("%s", BOTTOM);
}

}  // namespace solmir
