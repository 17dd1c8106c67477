// The instruction area of the intro screen, rows 5 to 21.
#include "shell/program.h"
#include "shell/screen.h"
#include "switching/tigrun.h"

namespace tigrun {

namespace {
using shell::BLACK;
using shell::LIGHTGREEN;
}  // namespace

const shell::IntroRow intro[] = {
    {{{LIGHTGREEN, " ACHTUNG:"}}},
    {{{BLACK, " Dies soll nur eine grobe npn-Transistor-Berechnung sein."}}},
    {{{BLACK, " Wichtig ist, daß der Übersteuerungsfaktor (m) bei mindestens 3 (besser 5-10)"}}},
    {{{BLACK, " liegen sollte."}}},
    {},
    {{{BLACK, " Der Widerstand Rv, die Spannunen Ub und Uein sowie die Verstärkung ß kann mit"}}},
    {{{BLACK, " dem gelben Buchstaben aufwärts gestellt werden und mit ALT gedrückt halten,"}}},
    {{{BLACK, " wird abwärts gestellt."}}},
    {{{BLACK, " Bei Widerständen wird die E24-Widerstandsreihe verwendet."}}},
    {},
    {{{BLACK, " Bei dem Widerstand Rc kann man die Cousor-Tasten %c und %c verwendet. In Ver-", 24, 25}}},
    {{{BLACK, " bindung mit Strg- und Alt- gedrückt halten wird in größeren Schritten ge-"}}},
    {{{BLACK, " stellt. Es wird hier nicht die E24-Widerstandsreihe verwendet, da z.B. ein"}}},
    {{{BLACK, " Relais an dieser Stelle einen \"krummen\" Widerstandswert annehmen kann."}}},
    {},
    {{{BLACK, " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"TIGRUN.TXT\" DURCHLIEST!"}}},
    {{{BLACK, " Beim Verlassen werden die Werte zwischengespeichert."}}},
};
const int intro_rows = sizeof intro / sizeof intro[0];

}  // namespace tigrun
