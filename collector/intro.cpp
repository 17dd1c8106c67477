#include "collector/solmir.h"
#include "shell/screen.h"

namespace solmir {

using shell::BLACK;
using shell::LIGHTGREEN;
using shell::YELLOW;

// Rows 5 to 21 of the instruction area.
const shell::IntroRow intro_rows[] = {
    {{{LIGHTGREEN, " ACHTUNG:"}}},
    {{{BLACK, " Dies soll nur eine grobe npn-Transistor-Berechnung sein. Es wird"}}},
    {{{BLACK, " davon ausgegangen, dass am Emitter die halbe Betriebsspannung an-"}}},
    {{{BLACK, " liegt. Damit erzielt man ein verzerrungsfreies NF-Signal, welches"}}},
    {{{BLACK, " eine große Amplitude aufweisen kann, ohne die Kennlinie des Transistors"}}},
    {{{BLACK, " zu kennen."}}},
    {},
    {{{BLACK, " Die "},
      {YELLOW, "gelb"},
      {BLACK, " hervorgehobenen Buchstaben sind auch gleich die Tastatur-"}}},
    {{{BLACK, " zeichen mit denen \"zunehmend\" eingestellt wird. \"Abwärts\" wird"}}},
    {{{BLACK, " mit ALT-gedrückt halten und dann das "},
      {YELLOW, "Zeichen"},
      {BLACK, " eingeben eingestellt!!"}}},
    {{{BLACK, " Bei Widerständen wird in der E12-Werte-Reihe angezeigt und berechnet!!!"}}},
    {{{BLACK, " Eine Ausnahme ist der Emitterwiderstand, welcher als Festwiderstand in"}}},
    {{{BLACK, " der E12-Werte-Reihe und auch als Einstellregler (andere Werte-Reihe)"}}},
    {{{BLACK, " eingestellt werden kann."}}},
    {},
    {{{BLACK, " SEHR WICHTIG IST, DASS MAN SICH DIE BESCHREIBUNG \"SOLMIR.TXT\" DURCHLIEST!"}}},
    {{{BLACK, " Beim Verlassen werden die Werte zwischengespeichert."}}},
};
const int intro_row_count = sizeof intro_rows / sizeof intro_rows[0];

}  // namespace solmir
