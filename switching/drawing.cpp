// The schematic screen: the title bar, then the drawing of the stage with the
// labels of the value fields.
#include "switching/tigrun.h"
#include "shell/console/schematic.h"

namespace tigrun {
namespace {

using shell::ARROW_DOWN;
using shell::ARROW_RIGHT;
using shell::ARROW_UP;
using shell::BLACK;
using shell::YELLOW;

// The cells between the pieces keep the frame's blanks.
// clang-format off
constexpr shell::Piece PIECES[] = {
    {33, 3, "┌──────o +Ub="},
    {32, 4, "┌┴┐"},
    {21, 5, "Ic"},
    {31, 5, "││ │ Rc= (mit "},
    {45, 5, "%c ", YELLOW, ARROW_UP},
    {47, 5, "%c", YELLOW, ARROW_DOWN},
    {48, 5, " sowie ALT/STRG stellen!)"},
    {31, 6, "%c", BLACK, ARROW_DOWN},
    {32, 6, "│ │"},
    {32, 7, "└┬┘"},
    {16, 8, "I Basis"},
    {33, 8, "┴──────o U Schalt (ein/aus)"},
    {31, 9, "/"},
    {42, 9, "ein=Ub="},
    {5, 10, "(max."},
    {19, 10, "──"},
    {21, 10, "%c", BLACK, ARROW_RIGHT},
    {26, 10, "█"},
    {29, 10, "/"},
    {42, 10, "aus=ca.0.2V"},
    {6, 11, "positiv)"},
    {17, 11, "┌─────┐"},
    {26, 11, "█/"},
    {6, 12, "Uein="},
    {13, 12, "o───┤"},
    {23, 12, "├──█"},
    {17, 13, "└─────┘"},
    {26, 13, "█"},
    {27, 13, "\\"},
    {42, 13, "ß-(Trans.-Verstärkung)"},
    {16, 14, "Rv="},
    {26, 14, "█"},
    {29, 14, "\\"},
    {42, 14, "genau gemessen ="},
    {31, 15, "\\"},
    {32, 16, "│"},
    {4, 17, "Übersteuerungsfaktor (m)"},
    {32, 17, "│"},
    {4, 18, "(sollte zwischen 5-10,"},
    {32, 18, "│"},
    {5, 19, "zur Not höher 3 liegen)"},
    {32, 19, "│"},
    {4, 20, "==>"},
    {32, 20, "│"},
    {52, 20, "Mit ("},
    {57, 20, "ESC", YELLOW},
    {60, 20, ") Prg. verlassen!"},
    {30, 21, "──┴──"},
};
// clang-format on

}  // namespace

void drawing() {
    shell::schematic_frame(TITLE, 23);
    shell::paint(PIECES);
}

}  // namespace tigrun
