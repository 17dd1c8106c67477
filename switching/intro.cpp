// The program's rows of the instruction area of the intro screen, 5 to 21.
#include "switching/tigrun.h"

namespace tigrun {
namespace {

using shell::ARROW_DOWN;
using shell::ARROW_UP;
using shell::BLACK;
using shell::LIGHTGREEN;

// Column, row and text, then optionally a colour and the characters for the %c marks, taken in
// order: row 15 gets the up arrow, then the down arrow. BLACK is spelled out there because the
// characters can only follow a colour. That row prints two columns shorter than its text looks
// here, as each %c becomes one character. Rows 9, 14 and 19 have no piece and separate the
// paragraphs.
constexpr shell::Piece INTRO[] = {
    {1, 5, " ACHTUNG:", LIGHTGREEN},
    {1, 6, " Dies soll nur eine grobe npn-Transistor-Berechnung sein."},
    {1, 7, " Wichtig ist, daß der Übersteuerungsfaktor (m) bei mindestens 3 (besser 5-10)"},
    {1, 8, " liegen sollte."},
    {1, 10, " Der Widerstand Rv, die Spannunen Ub und Uein sowie die Verstärkung ß kann mit"},
    {1, 11, " dem gelben Buchstaben aufwärts gestellt werden und mit ALT gedrückt halten,"},
    {1, 12, " wird abwärts gestellt."},
    {1, 13, " Bei Widerständen wird die E24-Widerstandsreihe verwendet."},
    {1, 15, " Bei dem Widerstand Rc kann man die Cousor-Tasten %c und %c verwendet. In Ver-", BLACK,
     ARROW_UP, ARROW_DOWN},
    {1, 16, " bindung mit Strg- und Alt- gedrückt halten wird in größeren Schritten ge-"},
    {1, 17, " stellt. Es wird hier nicht die E24-Widerstandsreihe verwendet, da z.B. ein"},
    {1, 18, " Relais an dieser Stelle einen \"krummen\" Widerstandswert annehmen kann."},
    {1, 20, " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"TIGRUN.TXT\" DURCHLIEST!"},
    {1, 21, " Beim Verlassen werden die Werte zwischengespeichert."},
};

}  // namespace

// A view of the table, not a copy; its length follows the array when rows are added.
const std::span<const shell::Piece> intro = INTRO;

}  // namespace tigrun
